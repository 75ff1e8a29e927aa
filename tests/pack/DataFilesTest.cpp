/*
 * Tests the packing of YAML data: the theme, texts, configs, prefabs and scenes. The constructor
 * writes a small set of sources that fits together, and the tests pack it as it is or with one
 * edit at a time. Results are checked both as packed JSON and as assets found by the engine that
 * Pack starts. The tables of faults rest on the exact wording and line breaks of these sources, so
 * a change to the constructor can move line numbers or the first match of an edit.
 */
#include "content/text/DialogLocalizationConfig.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "pack/PackFixture.h"

namespace dusk {
namespace {

class DataFilesTest : public PackFixture {
protected:
    DataFilesTest() {
        Write("theme.yaml", "gold: '#F2C879'\nsizes: {body: 44}");
        Write("texts/menu.yaml", "Play: {ru: Играть, en: Play}\nQuit: {ru: Выйти, en: Quit}");
        Write("texts/shop.yaml", "Buy: {ru: Купить, en: Buy}");
        Write("configs/Economy.yaml", "type: DesignConfig\nDefaultHardCurrency: 7");
        Write("configs/Catalogue.yaml", "type: TestCatalogue\nListings:\n  gems:\n    Titles: {RU: Алмазы, EN: Gems}");
        Write("prefabs/card.yaml", R"yaml(
params: {title: , click: , color: "${theme.gold}", size: "${theme.sizes.body}", content: []}
required: [title]
rect: {size: [10, 10]}
Label: {text: "${title} (${size})", size: "${size}", color: "${color}", italic: true}
Button: {onClick: "${click}"}
children:
  - ${content}
  - {name: Last}
)yaml");
        // Passes on a colour that the scene does not give. The empty value counts as not given, so
        // card falls back to its own default, the gold of the theme.
        Write("prefabs/framed.yaml", R"yaml(
params: {color: , content: }
use: card
with: {title: "12", color: "${color}", content: "${content}"}
)yaml");
        Write("scenes/index.yaml", "[Menu]");
        Write("scenes/Menu.yaml", R"yaml(
children:
  - use: framed
    name: Outer
    active: false
    rect: {scale: 2}
    with: {content: [{use: card, with: {title: In, size: 20, click: Extra/GameObject.SetActive(true)}}]}
    Label: {italic: false}
    children: [{name: Extra, TextViewLocalization: {config: Texts, ID: Play}}]
)yaml");
    }
};

TEST_F(DataFilesTest, ExpandsPrefabsParametersAndTheTheme) {
    Pack();
    // A value that is one placeholder alone keeps its type, so size is the number 44, while inside
    // a longer text it is written out, as in "12 (44)". The scene's Label changes only italic and
    // keeps the other fields. Children come in the order of content, the prefab's own, and then
    // those added where it is used.
    EXPECT_EQ(Packed("scenes/Menu.json"), ParseJson(R"json({"name": "", "children": [{
        "name": "Outer", "active": false, "transform": {"_scale": [2, 2, 2]},
        "components": {"Label": {"text": "12 (44)", "size": 44, "color": "#F2C879", "italic": false}, "Button": {}},
        "children": [
            {"name": "card", "transform": {"_sizeDelta": [10, 10]},
             "components": {"Label": {"text": "In (20)", "size": 20, "color": "#F2C879", "italic": true},
                            "Button": {"onClick": "Extra/GameObject.SetActive(true)"}},
             "children": [{"name": "Last"}]},
            {"name": "Last"},
            {"name": "Extra", "components": {"TextViewLocalization": {"config": "Texts", "ID": "Play"}}}]}]})json"));
    // With no required parameter, framed can stand alone and is packed as a prefab. Nobody gives
    // card a title outside its uses, so it is not.
    EXPECT_TRUE(FindAsset<Prefab>("framed"));
    EXPECT_FALSE(FindAsset<Prefab>("card"));
    // "Buy" is written in shop.yaml and "Play" in menu.yaml, yet both are found in the one config
    // "Texts".
    EXPECT_EQ(FindAsset<DialogLocalizationConfig>("Texts")->GetText("Buy", "RU"), "Купить");
}

TEST_F(DataFilesTest, RectsLandWhereTheShorthandSays) {
    struct Case {
        const char* Shorthand;
        Vec2 LowerLeft;
        Vec2 Size;
    };
    // Within a parent that spans -500 to 500 each way.
    const Case cases[] = {
        {"{size: [100, 50], pos: [10, 20]}", {-40, -5}, {100, 50}},
        {"{anchor: top-left, pos: [40, -40], size: [300, 100]}", {-460, 360}, {300, 100}},
        {"{anchor: stretch, margin: [10, 20, 30, 40]}", {-490, -460}, {960, 940}},
        {"{anchor: stretch, margin: [10, 20, 30, 40], pivot: [0, 1]}", {-490, -460}, {960, 940}},
        {"{anchor: stretch-bottom, margin: 25, size: [0, 80], pos: [0, 5]}", {-475, -495}, {950, 80}},
        {"{anchor: stretch-right, margin: [0, 100, 0, 0], size: [60, 0]}", {440, -500}, {60, 900}},
    };
    std::string source = "rect: {size: [1000, 1000]}\nchildren:\n";
    for (const Case& each : cases) {
        source += fmt::format("  - {{name: Box, rect: {}}}\n", each.Shorthand);
    }
    Write("prefabs/boxes.yaml", source);
    Pack();

    const auto boxes = FindAsset<Prefab>("boxes")->Build();
    for (std::size_t i = 0; const Case& each : cases) {
        const Transform& box = boxes->Children()[i++]->GetTransform();
        // The position is where the pivot lies, and the local rect is measured from the pivot.
        // Their sum is the lower left corner whatever the pivot is.
        EXPECT_EQ(Vec2(box.Position()) + box.LocalRect().Min, each.LowerLeft) << each.Shorthand;
        EXPECT_EQ(box.Size(), each.Size) << each.Shorthand;
    }
}

TEST_F(DataFilesTest, NamesTheFileAndTheObjectAtFault) {
    const std::string menu = "scenes/Menu.yaml";
    // Each edit hits the first match in its file, so "Label:" in the menu is the one of Outer. A
    // slip in a scene, or one that shows only once the parameters are filled in, is told by the
    // path of the object, as in "Outer/card". A wrong component name written in a prefab is told
    // by the prefab's own line, not by the scene that uses it.
    ExpectRefused({
        {menu, "Label:", "Lable:", "Menu.yaml: Outer: there is no component \"Lable\""},
        {menu, "italic:", "slanted:", "Menu.yaml: Outer: Label.slanted: no such field"},
        {menu, "italic: false", "font: gothic", "Menu.yaml: Outer: Label.font: there is no asset \"gothic\""},
        {menu, "Extra/", "Nobody/", "Menu.yaml: Outer/card: Button.onClick: \"Nobody\" names no object"},
        {menu, "SetActive", "Explode", "Menu.yaml: Outer/card: Button.onClick: there is no operation"},
        {menu, "ID: Play", "ID: Pray", "Menu.yaml: Outer/Extra: there is no text \"Pray\""},
        {menu, "use: framed", "use: famed", "Menu.yaml: Outer: use famed: there is no such prefab"},
        {menu, "size: 20", "height: 20", "Menu.yaml: Outer: use card: there is no parameter \"height\""},
        {menu, "title: In, ", "", "Menu.yaml: Outer: use card: the parameter \"title\" is required"},
        {menu, "scale: 2", "anchor: middle", "Menu.yaml: Outer: there is no anchor \"middle\""},
        {menu, "active:", "visible:", "Menu.yaml: Outer: unknown key \"visible\""},
        {menu, "active: false", "name: Again", "Menu.yaml:5: \"name\" occurs twice"},
        {menu, "scale: 2}", "scale: 2]", "Menu.yaml:6: "},
        {"prefabs/card.yaml", "theme.gold", "theme.lead", "there is no parameter or theme value \"theme.lead\""},
        {"prefabs/card.yaml", "{name: Last}", "{use: framed}", "a prefab uses itself"},
        {"prefabs/card.yaml", "Button:", "Buton:", "card.yaml:6: Buton: there is no such component"},
        {"prefabs/card.yaml", "{name: Last}", "{name: Last, Imag: {}}",
         "card.yaml:9: Imag: there is no such component"},
        {"prefabs/framed.yaml", "content: \"${content}\"}", "content: [{name: In, Lable: {}}]}",
         "framed.yaml:4: Lable: there is no such component"},
        {"scenes/index.yaml", "Menu", "Menu, Shop", "index.yaml:1: there is no scene \"Shop\""},
        {"configs/Economy.yaml", "DefaultHard", "DefaultSoft", "Economy.yaml: DesignConfig: DefaultSoftCurrency"},
        {"configs/Economy.yaml", "DesignConfig", "Design", "Economy.yaml: there is no config type \"Design\""},
        {"texts/menu.yaml", ", en: Quit", "", "menu.yaml:2: Quit: \"en\" is missing"},
        {"texts/shop.yaml", "Buy", "Quit", "shop.yaml:1: Quit: already defined at"},
        {"texts/menu.yaml", "en: Play", "en: Play 静", "menu.yaml:1: en: the font \"serif\" lacks the character 静"},
        {"texts/shop.yaml", "Buy: {ru: Купить, en: Buy}", "Buy:\n  ru: Купить\n  en: Buy #1",
         "shop.yaml:3: en: a # at the start of a line or after a space begins a comment"},
        {"configs/Catalogue.yaml", "EN: Gems", "EN: Gems 静", "Catalogue.yaml:4: EN: the font \"serif\" lacks"},
        {"configs/Catalogue.yaml", "{RU: Алмазы, EN: Gems}", "\n      RU: Алмазы\n      EN: Gems #6",
         "Catalogue.yaml:6: EN: a # at the start of a line or after a space begins a comment"},
        {menu, "title: In,", "title: In 静,", "Menu.yaml: Outer/card: Label.text: the font lacks the character 静"},
    });
}

TEST_F(DataFilesTest, TouchesOnlyWhatChangedAndForgetsWhatIsGone) {
    Write("art/dot.svg", Svg(4, 4, R"(<rect width="4" height="4"/>)"));
    Write("prefabs/dot.yaml", "Image: {sprite: dot}");
    Pack();
    // A file written again would carry the present time. Setting the times a day back makes that
    // visible without waiting.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // One packed picture, and the first file in the cache to stand for the rest.
    const auto unchanged = {Out / "resources/art/dot.webp", ListSources(Cache, "").begin()->second};
    for (const auto& file : unchanged) {
        std::filesystem::last_write_time(file, longAgo);
    }

    // A change to one config must reach its JSON and leave the picture and the cached file alone.
    Edit("configs/Economy.yaml", "7", "8");
    Pack();
    EXPECT_EQ(Packed("configs/Economy.json")["DefaultHardCurrency"], 8);
    for (const auto& file : unchanged) {
        // The hour of margin allows for file systems that round times, and is still far from the
        // present.
        EXPECT_LT(std::filesystem::last_write_time(file), longAgo + std::chrono::hours(1)) << file;
    }

    // The picture of the run before must not satisfy the check.
    std::filesystem::remove(Assets / "art/dot.svg");
    EXPECT_THAT([this] { Pack(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("no asset \"dot\"")));
}

} // namespace
} // namespace dusk
