#include "pack/resources/InterfaceTexts.h"

#include "pack/support/FileSet.h"
#include "pack/support/PackFaults.h"
#include "pack/support/YamlNode.h"

#include <nlohmann/json.hpp>

namespace dusk {
namespace {

Json PackText(const YamlNode& text) {
    text.AllowOnly({"ru", "en"});
    return {
        {"Id", text.Key()},
        {"Languages",
         {{{"LanguageId", "RU"}, {"Text", text["ru"].Text()}}, {{"LanguageId", "EN"}, {"Text", text["en"].Text()}}}}};
}

} // namespace

Json PackInterfaceTexts(const std::filesystem::path& folder) {
    Json texts = Json::array();
    std::map<std::string, std::string> places;
    PackFaults faults;
    for (const auto& [name, file] : ListSources(folder, ".yaml")) {
        const YamlNode topic = YamlNode::Load(file);
        for (const YamlNode& text : topic.Entries()) {
            faults.Try([&] {
                if (const auto [first, isNew] = places.emplace(text.Key(), text.Where()); !isNew) {
                    text.Fail("already defined at " + first->second);
                }
                texts.push_back(PackText(text));
            });
        }
    }
    faults.ThrowIfAny();
    return {{"_texts", std::move(texts)}};
}

} // namespace dusk
