/*
 * Gives the table of commands that a driving script can use, each with its help text and the
 * function that runs it. A function gets the rest of its line in a CommandCall, acts on the Driver
 * or on an engine service, and replaces the answer "ok" when it has something to tell. Parse,
 * Within and Choose turn words into checked values and throw invalid_argument when a word does not
 * fit. Read and Write are templates, so that the preferences and the player's save share the same
 * rules.
 */
#include "drive/Commands.h"

#include "engine/data/RecordJson.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneManager.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/servers/LocalServices.h"

#include <fmt/format.h>

#include <sstream>

namespace dusk {
namespace {

/// A year: its frames can still be counted in an int.
constexpr float MostSeconds = 365 * 24 * 3600.0f;
constexpr int LongestShotSide = 8192;

// Both ends are allowed: a picture side of 8192 passes and 8193 throws.
template <class Number>
Number Within(Number value, Number least, Number most) {
    if (value < least || value > most) {
        throw std::invalid_argument(fmt::format("{} is not between {} and {}", value, least, most));
    }
    return value;
}

/// The words of an argument as the given types, with nothing left over.
template <class... Values>
std::tuple<Values...> Parse(const std::string& argument) {
    std::istringstream words(argument);
    std::tuple<Values...> values;
    // Once a read fails, the ones after it fail too, so a single check after all of them is
    // enough. Words end at white space, so a text value read here cannot contain a blank.
    std::apply([&](auto&... value) { (words >> ... >> value); }, values);
    // Reading one more word must fail. For a single float, "1.5" passes, while "1.5 x" is refused
    // for the word left over and an empty argument for the missing number.
    if (std::string rest; words.fail() || words >> rest) {
        throw std::invalid_argument("the arguments do not fit; see --help");
    }
    return values;
}

// The least value is the caller's choice: "wait" takes nothing below zero, while "clock" may also
// go back by as much as a year.
float ParseSeconds(const std::string& argument, float least) {
    return Within(std::get<0>(Parse<float>(argument)), least, MostSeconds);
}

// The word must match exactly, in case too. The value is returned as a copy because callers pass
// maps that live only as long as the call.
template <class Value>
Value Choose(const std::string& word, const std::map<std::string, Value>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is none of the choices; see --help", word));
    }
    return found->second;
}

// Anything but these two words throws, an empty argument included, so a mistyped switch never
// counts as "off".
bool ParseSwitch(const std::string& word) {
    return Choose<bool>(word, {{"on", true}, {"off", false}});
}

void Shot(CommandCall& call) {
    // An argument that ends in the file name is taken whole, so the name may contain blanks. With
    // a size behind it, as in "a.png 540 960", it ends in a number and is split into words, and
    // then the name may not.
    if (call.Argument.ends_with(".png")) {
        call.Game.Shot(call.Argument);
    } else {
        const auto [file, width, height] = Parse<std::string, int, int>(call.Argument);
        call.Game.Shot(file, {Within(width, 1, LongestShotSide), Within(height, 1, LongestShotSide)});
    }
}

void Where(CommandCall& call) {
    const PixelSize pixel(call.Game.Where(call.Argument) / ScreenSize * Vec2(DefaultWindowSize));
    // Game positions count upwards from the bottom and window pixels downwards from the top, so
    // the height is turned over: a point a quarter of the way up is three quarters of the way
    // down.
    call.Answer = fmt::format("{} {}", pixel.x, DefaultWindowSize.y - pixel.y);
}

void SetNetwork(CommandCall& call) {
    using enum NetworkReachability;
    call.Game.Phone->Network =
        Choose<NetworkReachability>(call.Argument, {{"off", NotReachable}, {"carrier", Carrier}, {"lan", LocalArea}});
}

void SetOutage(CommandCall& call) {
    const auto [service, state] = Parse<std::string, std::string>(call.Argument);
    // The flags say that a service is down, so "cdn on" sets Down.Cdn to true and makes it fail.
    // Choosing the address lets one assignment serve all three, and being atomic they can be
    // changed while another thread reads them.
    auto& down = Service<LocalServices>().Down;
    *Choose<std::atomic<bool>*>(
        service, {{"cdn", &down.Cdn}, {"probe", &down.ProbePage}, {"saves", &down.SaveService}}) = ParseSwitch(state);
}

/// Works on the preferences and on the player's save alike.
template <class Store>
void Write(Store& store, const std::string& argument) {
    // Only the first blank separates key and value, so a text may contain more of them: the
    // argument name "a b" stores the text a b under name. The blank left before the value does no
    // harm, as JSON allows it. Without a blank the whole argument is the key.
    const auto gap = argument.find(' ');
    const Json value = ParseJson(gap == std::string::npos ? "" : argument.substr(gap));
    const std::string key = argument.substr(0, gap);
    if (value.is_string()) {
        store.SetString(key, value.get<std::string>());
    } else if (value.is_boolean()) {
        if constexpr (requires { store.SetBool(key, true); }) {
            store.SetBool(key, value.get<bool>());
        } else {
            // A store without truth values keeps 1 or 0 instead, so Read later prints a number for
            // it.
            store.SetInt(key, value.get<bool>() ? 1 : 0);
        }
    } else {
        int number = 0;
        FromJson(value, number);
        store.SetInt(key, number);
    }
}

/// A store tells only whether it holds a value by giving the same answer whatever the default.
template <class Store>
std::string Read(Store& store, const std::string& key) {
    // With 7 stored both calls give 7, and it is printed. With no number under the key they give
    // back 0 and 1, which differ, so the next type is tried.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
        return DumpJson(store.GetInt(key, 0));
    }
    // The two defaults only have to differ. A stored "?" is still found, because the call with the
    // empty default returns it too.
    if (store.GetString(key, "") == store.GetString(key, "?")) {
        return DumpJson(store.GetString(key, ""));
    }
    if constexpr (requires { store.GetBool(key, true); }) {
        if (store.GetBool(key, false) == store.GetBool(key, true)) {
            return DumpJson(store.GetBool(key, false));
        }
    }
    return "null";
}

using Call = CommandCall&;

// The lambdas capture nothing, so they convert to the plain function pointer in Command, and all
// that changes from call to call comes through the CommandCall. "scene" adds a step after asking
// for the load, while "dump", "where" and "clock" run no frame.
constexpr Command AllCommands[] = {
    {"wait", "SECONDS", "run that much game time", [](Call c) { c.Game.Wait(ParseSeconds(c.Argument, 0)); }},
    {"until", "TARGET", "run until it is shown", [](Call c) { c.Game.Until(c.Argument); }},
    {"until-gone", "TARGET", "run until it is not", [](Call c) { c.Game.UntilGone(c.Argument); }},
    {"until-scene", "NAME", "run until that scene is active", [](Call c) { c.Game.UntilScene(c.Argument); }},
    {"tap", "TARGET", "press and release on it", [](Call c) { c.Game.Tap(c.Argument); }},
    {"tap-when-ready", "TARGET", "run until it can be tapped, then tap it",
     [](Call c) { c.Game.TapWhenReady(c.Argument); }},
    {"tap-screen", "", "press and release on the background", [](Call c) { c.Game.TapScreen(); }},
    {"dump", "", "print the scene, visible texts and pressable buttons",
     [](Call c) { c.Answer = DumpJson(c.Game.Dump()); }},
    {"where", "TARGET", "print the pixel of the default window that a tap on it would land on", Where},
    {"shot", "FILE.png [W H]", "save the picture", Shot},
    {"pages", "", "print the web pages opened so far",
     [](Call c) { c.Answer = ToJsonText(c.Game.Phone->OpenedPages); }},
    {"clock", "SECONDS", "move the calendar clock, without running frames",
     [](Call c) { c.Game.Clock->Advance(std::chrono::duration<double>(ParseSeconds(c.Argument, -MostSeconds))); }},
    {"network", "off|carrier|lan", "change the connection", SetNetwork},
    {"outage", "cdn|probe|saves on|off", "make a local service fail", SetOutage},
    {"lag", "on|off", "hold back the servers' answers", [](Call c) { Http().HoldAnswers(ParseSwitch(c.Argument)); }},
    {"focus", "on|off", "give or take the focus", [](Call c) { c.Game.SetFocus(ParseSwitch(c.Argument)); }},
    {"pause", "on|off", "minimise or restore", [](Call c) { c.Game.SetPaused(ParseSwitch(c.Argument)); }},
    {"restart", "", "quit the game and launch it again", [](Call c) { c.Game.Launch(); }},
    {"scene", "NAME", "load a scene directly", [](Call c) { Scenes().Load(c.Argument), c.Game.Step(); }},
    {"pref", "KEY", "print a preference", [](Call c) { c.Answer = Read(Prefs(), c.Argument); }},
    {"set-pref", "KEY JSON", "store a number or text in the preferences", [](Call c) { Write(Prefs(), c.Argument); }},
    {"saved", "KEY", "print a value of the player's save",
     [](Call c) { c.Answer = Read(DataBaseProxy::Instance(), c.Argument); }},
    {"set-saved", "KEY JSON", "store a value in the player's save",
     [](Call c) { Write(DataBaseProxy::Instance(), c.Argument); }},
    {"expect-error", "TEXT", "allow logged errors that contain the text",
     [](Call c) { c.ExpectedErrors.push_back(c.Argument); }},
};

} // namespace

// The table lives as long as the program, so the span may be kept.
std::span<const Command> Commands() {
    return AllCommands;
}

} // namespace dusk
