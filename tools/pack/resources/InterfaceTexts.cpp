/*
 * Gathers the interface texts of all topic files into one table keyed by text id, and queues a
 * later look at their glyphs. Ids share one space across files, so a duplicate is caught even
 * between two topics. Each text is tried separately, but the table goes into the output only if
 * none had a fault.
 */
#include "pack/resources/InterfaceTexts.h"

#include "content/text/DialogLocalizationConfig.h"
#include "engine/data/RecordJson.h"
#include "pack/support/FileSet.h"
#include "pack/support/Glyphs.h"
#include "pack/support/PackFaults.h"
#include "pack/support/ScriptLanguages.h"
#include "pack/support/YamlNode.h"

#include <memory>

namespace dusk {

void PackInterfaceTexts(const std::filesystem::path& folder, PackOutput& output) {
    DialogLocalizationConfig table;
    std::map<std::string, std::string> places;
    // Shared with the queued check, which walks the same nodes after this function has returned.
    const auto topics = std::make_shared<std::vector<YamlNode>>();
    PackFaults faults;
    for (const auto& [name, file] : ListSources(folder, ".yaml")) {
        const YamlNode& topic = topics->emplace_back(YamlNode::Load(file));
        for (const YamlNode& text : topic.Entries()) {
            faults.Try([&] {
                // `emplace` keeps the first place when the id is taken, so the fault on the second
                // text can point back to it.
                if (const auto [first, isNew] = places.emplace(text.Key(), text.Where()); !isNew) {
                    text.Fail("already defined at " + first->second);
                }
                text.AllowOnly({"ru", "en"});
                for (const ScriptLanguage& language : ScriptLanguages) {
                    table.SetText(text.Key(), language.Code, text[language.Key].ShownText());
                }
            });
        }
    }
    faults.ThrowIfAny();
    output.AddConfig("Texts", ToJson(table));
    output.Checks.emplace_back([topics] {
        PackFaults lacking;
        for (const YamlNode& topic : *topics) {
            for (const YamlNode& text : topic.Entries()) {
                for (const ScriptLanguage& language : ScriptLanguages) {
                    // Tried per language, so a text lacking glyphs in both is reported twice, once
                    // for each.
                    lacking.Try([&] { ExpectEveryTypefaceHas(text[language.Key]); });
                }
            }
        }
        lacking.ThrowIfAny();
    });
}

} // namespace dusk
