#pragma once

#include "engine/core/RunContext.h"

#include <boost/describe.hpp>

#include <string>

namespace dusk {

struct CdnSettings {
    /// The name of the storage zone.
    std::string Zone;
    /// Downloads come from "https://" + `Zone` + this + "/" + path. It begins with a dot and may end in a port.
    std::string PullZoneSuffix;
    /// The storage API is at "https://" + this + "/" + `Zone` + "/" + path.
    std::string StorageHost;
    /// Secret. Only the storage API asks for it, so players need none.
    std::string AccessKey;
    /// A page that answers whenever the internet is reachable.
    std::string ProbeUrl;
    /// The makers' cloud-storage bucket.
    std::string BucketUrl;
};
BOOST_DESCRIBE_STRUCT(CdnSettings, (), (Zone, PullZoneSuffix, StorageHost, AccessKey, ProbeUrl, BucketUrl))

struct SaveServiceSettings {
    /// An HTTPS address that ends in "/api/v2/".
    std::string BaseUrl;
    /// Secret. Sent with every request.
    std::string Secret;
};
BOOST_DESCRIBE_STRUCT(SaveServiceSettings, (), (BaseUrl, Secret))

/// The pages that the game opens in the browser. The defaults lie in a domain reserved for examples.
struct WebPages {
    std::string PrivacyPolicy = "https://example.com/duskmirror/privacy";
    std::string TermsOfUse = "https://example.com/duskmirror/terms";
    std::string InstagramRussian = "https://example.com/duskmirror/instagram-ru";
    std::string InstagramEnglish = "https://example.com/duskmirror/instagram-en";
    std::string Vk = "https://example.com/duskmirror/vk";
    std::string Facebook = "https://example.com/duskmirror/facebook";
};
BOOST_DESCRIBE_STRUCT(WebPages, (), (PrivacyPolicy, TermsOfUse, InstagramRussian, InstagramEnglish, Vk, Facebook))

/// Every address, key and secret that comes with a deployment. The settings file is this record as JSON.
struct Deployment {
    CdnSettings Cdn;
    SaveServiceSettings SaveService;
    /// A PEM file with a certificate to trust besides the system's.
    std::string TrustedCertificate;
    WebPages Pages;
    std::string AdApplicationKey;
    std::string AttributionApiKey;
    /// The Base64 text of the DER-encoded RSA key that store receipts are validated with.
    std::string StorePublicKey;
    std::string GoogleWebClientId;
};
BOOST_DESCRIBE_STRUCT(Deployment, (),
                      (Cdn, SaveService, TrustedCertificate, Pages, AdApplicationKey, AttributionApiKey, StorePublicKey,
                       GoogleWebClientId))

inline const Deployment& Deployed() {
    return Service<Deployment>();
}

} // namespace dusk
