/*
 * Turns a JSON document into a tree of objects with components. Construction only parses; each
 * Build runs a fresh TreeBuilder over the kept document. The first pass creates the objects,
 * transforms and components, and the second fills the component fields. Template and PrepareCopy
 * keep built trees in _template and _spare, and Instantiate uses up the spare.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/RunContext.h"
#include "engine/data/RecordJson.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ObjectFinder.h"

#include <fmt/format.h>

namespace dusk {
namespace {

// Returns a reference, so the fallback must outlive the result. CreateParts passes a static null,
// over which its loops run zero times.
const Json& MemberOr(const Json& object, const char* name, const Json& fallback) {
    const auto found = object.find(name);
    return found == object.end() ? fallback : *found;
}

/// Builds in two passes, since a field may refer to an object further on.
class TreeBuilder {
public:
    TreeBuilder(std::shared_ptr<AssetSource> source, bool strict) : _context{std::move(source), nullptr, strict} {}

    std::unique_ptr<GameObject> Build(const Json& document) {
        auto root = CreateObject(document);
        CreateParts(*root, document);
        for (const Unread& unread : _unread) {
            ReadFieldsOf(unread);
        }
        return root;
    }

private:
    // Target points into the new tree and Fields into the document, so both must last until the
    // second pass is over.
    struct Unread {
        Component* Target;
        const ComponentType* Type;
        const Json* Fields;
    };

    static std::unique_ptr<GameObject> CreateObject(const Json& node) {
        return std::make_unique<GameObject>(node.at("name").get<std::string>(), node.value("active", true));
    }

    void CreateParts(GameObject& object, const Json& node) {
        static const Json none;
        const ComponentRegistry& registry = Service<ComponentRegistry>();
        if (const Json& transform = MemberOr(node, "transform", none); !transform.is_null()) {
            FromJson(transform, object.GetTransform(), _context);
        }
        for (const auto& entry : MemberOr(node, "components", none).items()) {
            // The try leaves out the recursion into children, so a message gets the path of one
            // object and not of each ancestor too.
            try {
                const ComponentType& type = registry.Named(entry.key());
                _unread.push_back({&object.Attach(type.Create()), &type, &entry.value()});
            } catch (const DataError& failure) {
                throw DataError(fmt::format("{}: {}", object.Path(), failure.what()));
            }
        }
        for (const Json& child : MemberOr(node, "children", none)) {
            CreateParts(object.Adopt(CreateObject(child)), child);
        }
    }

    void ReadFieldsOf(const Unread& unread) {
        GameObject& object = unread.Target->GetObject();
        const ObjectFinder finder(object);
        // The finder starts at the component's own object, so "." in a field means that object. It
        // is a local, hence the reset after the read.
        _context.Objects = &finder;
        try {
            unread.Type->Read(*unread.Target, *unread.Fields, _context);
        } catch (const DataError& failure) {
            throw DataError(fmt::format("{}: {}.{}", object.Path(), unread.Type->Name, failure.what()));
        }
        _context.Objects = nullptr;
    }

    ReadContext _context;
    std::vector<Unread> _unread;
};

} // namespace

Prefab::Prefab(const AssetFile& file) : Prefab(file.Name, ParseJson(file.Read()), file.Source) {}

Prefab::Prefab(std::string name, Json document, std::shared_ptr<AssetSource> source)
    : _name(std::move(name)),
      _document(std::make_shared<const Json>(std::move(document))),
      _source(std::move(source)) {}

GameObject& Prefab::Template() const {
    if (!_template) {
        _template = Build();
    }
    return *_template;
}

// Holds at most one copy. Instantiate moves it out, and the copy after that is built on demand
// unless this is called again.
void Prefab::PrepareCopy() const {
    if (_spare) {
        return;
    }
    try {
        _spare = Build();
    } catch (const DataError&) {
        _spare.reset();
    }
}

std::unique_ptr<GameObject> Prefab::Build(bool strict) const {
    try {
        return TreeBuilder(_source, strict).Build(*_document);
    } catch (const DataError& failure) {
        throw DataError(fmt::format("{}: {}", _name, failure.what()));
    } catch (const Json::exception& failure) {
        // A missing "name" or a value of the wrong JSON type arrives here and becomes a DataError,
        // the type that PrepareCopy catches.
        throw DataError(fmt::format("{}: {}", _name, failure.what()));
    }
}

} // namespace dusk
