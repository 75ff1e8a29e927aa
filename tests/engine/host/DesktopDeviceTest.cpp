/*
 * Builds DesktopDevice objects in a scratch folder or a changed environment and checks the
 * identifier, the language and the program launched for an address. The scoped helpers are
 * declared ahead of each device they influence, so the device meets the arranged state.
 */
#include "engine/host/DesktopDevice.h"

#include "engine/io/Files.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dusk {
namespace {

TEST(DesktopDevice, TheIdBelongsToTheDataFolder) {
    const TempFolder folder;
    const std::string id = DesktopDevice(folder / "first").UniqueId();
    EXPECT_EQ(DesktopDevice(folder / "first").UniqueId(), id);
    EXPECT_NE(DesktopDevice(folder / "second").UniqueId(), id);

    // An empty identifier file has to be treated like a missing one, or the device would report an
    // empty identifier.
    WriteFileAtomically(folder / "first/installation-id", "");
    EXPECT_EQ(DesktopDevice(folder / "first").UniqueId().size(), id.size());
}

TEST(DesktopDevice, TheLanguageFollowsTheLocalesOrderOfVariables) {
    const ScopedVariable messages("LC_MESSAGES", "");
    // Columns are LANGUAGE, LC_ALL, LANG and the answer. Of "be:ru" the first entry wins, and
    // C.UTF-8 in LC_ALL gives "en" although LANG says Russian.
    for (const auto& [language, all, lang, expected] : {std::array{"", "", "ru_RU.UTF-8", "ru"},
                                                        {"", "uk_UA", "ru_RU.UTF-8", "uk"},
                                                        {"be:ru", "", "en_GB", "be"},
                                                        {"", "C.UTF-8", "ru_RU.UTF-8", "en"},
                                                        {"", "", "", "en"}}) {
        const ScopedVariable variables[] = {{"LANGUAGE", language}, {"LC_ALL", all}, {"LANG", lang}};
        EXPECT_EQ(DesktopDevice({}).SystemLanguage(), expected);
    }
}

TEST(DesktopDevice, AnAddressReachesTheBrowserAsOneUntouchedArgument) {
    const TempFolder folder;
    // Opening a FIFO for reading blocks until the script opens it for writing, so ReadFile below
    // waits for the script instead of racing it.
    ASSERT_EQ(mkfifo((folder / "xdg-open.seen").c_str(), S_IRWXU), 0);
    // printf repeats its format for each argument, so an address split in two would leave two
    // bars.
    WriteFileAtomically(folder / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.seen\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", folder.Path());

    const std::string address = "https://example.org/?a=$(echo b) c;'d'&e";
    DesktopDevice(folder.Path()).OpenUrl(address);
    EXPECT_EQ(ReadFile(folder / "xdg-open.seen"), address + "|");
}

} // namespace
} // namespace dusk
