#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <string>

namespace dusk {

struct TestListing {
    double Price = 0;
    /// By language code. English serves any other language.
    std::map<std::string, std::string> Titles;
};
BOOST_DESCRIBE_STRUCT(TestListing, (), (Price, Titles))

/// What the test store sells: the part of a product that a real store keeps in its own console.
struct TestCatalogue {
    std::string Currency;
    /// By product id.
    std::map<std::string, TestListing> Listings;
};
BOOST_DESCRIBE_STRUCT(TestCatalogue, (), (Currency, Listings))

} // namespace dusk
