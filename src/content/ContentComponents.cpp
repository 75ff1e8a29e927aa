/*
 * Enters the content component types in the registry it is given; a further type needs its header
 * included above and its name in one of the two lists.
 */
#include "content/ContentComponents.h"

#include "content/ContentContainer.h"
#include "content/bundles/CrossSceneContainer.h"
#include "content/bundles/PrefabContent.h"
#include "content/configs/RandomImageChanger.h"
#include "content/extras/BundleTools.h"
#include "content/text/TextViewLocalization.h"
#include "engine/scene/Registration.h"

namespace dusk {

void RegisterContentComponents(ComponentRegistry& registry) {
    Register<ContentContainer, CrossSceneContainer, RandomImageChanger, TextViewLocalization>(registry);
    Register<AssetBundleBuilder, ComareTwoFilesMD5>(registry);
}

} // namespace dusk
