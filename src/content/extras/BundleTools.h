#pragma once

#include "content/bundles/AssetBundlePath.h"
#include "engine/core/Log.h"
#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

/// Components for a developer's own scenes.
namespace dusk {

/// Any packed file as it is, named by its whole path.
struct TextAsset {
    static std::string PathOf(const std::string& name) { return name; }

    explicit TextAsset(const AssetFile& file) : Contents(file.Read()) {}

    Bytes Contents;
};

/// Logs the content hashes of two copies of a file.
class ComareTwoFilesMD5 final : public Component {
public:
    Asset<TextAsset> FirebaseTextAsset;
    Asset<TextAsset> BunnyTextAsset;

    void CompareText() const {
        Log::Message("{}", AssetBundlePath::BytesToHash(FirebaseTextAsset->Contents));
        Log::Message("{}", AssetBundlePath::BytesToHash(BunnyTextAsset->Contents));
    }

    BOOST_DESCRIBE_CLASS(ComareTwoFilesMD5, (), (FirebaseTextAsset, BunnyTextAsset, CompareText), (), ())
};

/// A marker without behaviour.
class AssetBundleBuilder final : public Component {};

} // namespace dusk
