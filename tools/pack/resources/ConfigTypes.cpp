/*
 * Matches the `type` that a config names against a compile-time list of records and reads the
 * packed file as the one that fits. A second function picks out of a config's YAML the texts that
 * are shown to players. Both compare `type` with the result of `TypeName`, so renaming a record
 * changes what the YAML files must say.
 */
#include "pack/resources/ConfigTypes.h"

#include "content/configs/DesignConfig.h"
#include "content/configs/MainMenuStoryConfig.h"
#include "content/configs/PrefsOptionConfig.h"
#include "content/configs/RandomImageChanger.h"
#include "content/extras/AuthoringConfigs.h"
#include "content/model/ContentGraph.h"
#include "engine/core/TypeName.h"
#include "engine/data/AssetLoading.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/Material.h"
#include "pack/support/YamlNode.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/store/TestCatalogue.h"
#include "story/effects/CameraPostProssesBuildIn.h"

namespace dusk {
namespace {

/// Every record that a file in assets/configs may name as its `type`.
using ConfigTypes = boost::mp11::mp_list<CameraPostProssesBuildInConfig, Curve, Material, DataBaseProxy, DesignConfig,
                                         EmotionConfig, MainMenuStoryConfig, PrefabContentData, PrefsOptionConfig,
                                         RandomImageChangerConfig, TestCatalogue, TestingConfig>;

} // namespace

void CheckConfig(const std::string& type, const AssetFile& file) {
    using namespace boost::mp11;
    bool known = false;
    // `mp_identity` hands the lambda just the type, so the loop itself does not construct a config
    // of each kind. It cannot stop early, hence the flag that records a match.
    mp_for_each<mp_transform<mp_identity, ConfigTypes>>([&]<class Config>(mp_identity<Config>) {
        if (TypeName(typeid(Config)) == type) {
            known = true;
            ReadConfig<Config>(file, true);
        }
    });
    if (!known) {
        throw DataError("there is no config type \"" + type + "\" in tools/pack/resources/ConfigTypes.cpp");
    }
}

// The pointers lead into the tree of `config`, which must outlive them. Types other than
// `TestCatalogue` yield an empty list.
std::vector<const YamlNode*> ShownTextsOf(const std::string& type, const YamlNode& config) {
    std::vector<const YamlNode*> texts;
    if (type == TypeName(typeid(TestCatalogue))) {
        for (const YamlNode& listing : config.Optional("Listings").Entries()) {
            for (const YamlNode& title : listing.Optional("Titles").Entries()) {
                texts.push_back(&title);
            }
        }
    }
    return texts;
}

} // namespace dusk
