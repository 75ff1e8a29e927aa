#include "pack/resources/InterfaceTexts.h"

#include "content/text/DialogLocalizationConfig.h"
#include "engine/data/RecordJson.h"
#include "pack/support/FileSet.h"
#include "pack/support/PackFaults.h"
#include "pack/support/ScriptLanguages.h"
#include "pack/support/YamlNode.h"

namespace dusk {

Json PackInterfaceTexts(const std::filesystem::path& folder) {
    DialogLocalizationConfig table;
    std::map<std::string, std::string> places;
    PackFaults faults;
    for (const auto& [name, file] : ListSources(folder, ".yaml")) {
        const YamlNode topic = YamlNode::Load(file);
        for (const YamlNode& text : topic.Entries()) {
            faults.Try([&] {
                if (const auto [first, isNew] = places.emplace(text.Key(), text.Where()); !isNew) {
                    text.Fail("already defined at " + first->second);
                }
                text.AllowOnly({"ru", "en"});
                for (const ScriptLanguage& language : ScriptLanguages) {
                    table.SetText(text.Key(), language.Code, text[language.Key].Text());
                }
            });
        }
    }
    faults.ThrowIfAny();
    return ToJson(table);
}

} // namespace dusk
