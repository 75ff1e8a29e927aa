/*
 * Checks that a protected credential can be read back with the same key file and with no other,
 * and that damage to it is noticed. The fixture protects one token and splits the result into the
 * marker, up to and including the colon, and the decoded bytes behind it, so that tests can alter
 * the bytes and put the text together again.
 */
#include "sandbox/crypto/KeyFileStorage.h"

#include "engine/core/Digest.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace dusk {
namespace {

namespace fs = std::filesystem;

class KeyFileStorageTest : public testing::Test {
protected:
    const std::string Token = "a social token";
    TempFolder Folder;
    KeyFileStorage Storage{Folder / "key"};
    const std::string Stored = Storage.Protect(Token);
    const std::string Marker = Stored.substr(0, Stored.find(':') + 1);
    const Bytes Sealed = FromBase64(Stored.substr(Marker.size())).value();
};

TEST_F(KeyFileStorageTest, OnlyThisInstallationRevealsACredential) {
    EXPECT_THAT(Sealed, Not(testing::HasSubstr(Token)));
    EXPECT_NE(Storage.Protect(Token), Stored);
    EXPECT_EQ(KeyFileStorage(Folder / "key").Reveal(Stored), Token);
    EXPECT_EQ(fs::status(Folder / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    KeyFileStorage other(Folder / "other-key");
    // Asked before and after the other storage has protected something itself, as its answer must
    // not depend on that.
    EXPECT_EQ(other.Reveal(Stored), std::nullopt);
    EXPECT_EQ(other.Reveal(other.Protect("")), "");
    EXPECT_EQ(other.Reveal(Stored), std::nullopt);
}

TEST_F(KeyFileStorageTest, APlainCredentialIsStillRead) {
    EXPECT_EQ(Storage.Reveal(Token), Token);
}

TEST_F(KeyFileStorageTest, NoticesAnyDamage) {
    for (std::size_t place = 0; place < Sealed.size(); ++place) {
        Bytes changed = Sealed;
        // Flips the lowest bit of one byte at a time, and below cuts the data to each shorter
        // length, beginning with none.
        changed[place] ^= 1;
        EXPECT_EQ(Storage.Reveal(Marker + ToBase64(changed)), std::nullopt) << place;
        EXPECT_EQ(Storage.Reveal(Marker + ToBase64(Sealed.substr(0, place))), std::nullopt) << place;
    }
    EXPECT_EQ(Storage.Reveal(Marker + "not Base64"), std::nullopt);

    // A key file of the wrong length costs the old credentials, but new ones can be protected and
    // read again.
    WriteFileAtomically(Folder / "key", "short");
    EXPECT_EQ(Storage.Reveal(Stored), std::nullopt);
    EXPECT_EQ(Storage.Reveal(Storage.Protect(Token)), Token);
}

} // namespace
} // namespace dusk
