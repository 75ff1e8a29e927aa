/*
 * Reads and writes the JSON file of a deployment's settings. Reading parses the file, fills a
 * Deployment, checks it group by group and resolves the certificate's path. The checks throw a
 * DataError that names the setting, and ReadSettingsFile catches it to add the file's name.
 * Writing applies none of these checks.
 */
#include "app/SettingsFile.h"

#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

constexpr int Indent = 4;

// The parameter is unsigned so that the bytes of UTF-8 letters, from 0x80 up, do not turn negative
// and count as control characters.
bool IsControl(unsigned char letter) {
    return letter < ' ' || letter == '\x7F';
}

void Require(bool holds, std::string_view setting, std::string_view rule) {
    if (!holds) {
        throw DataError(fmt::format("{}: {}", setting, rule));
    }
}

// Accepts a bare host only: a scheme or path fails on the slash, a user name on the @, a query on
// the question mark.
bool IsHost(std::string_view text) {
    return !text.empty() && text.find_first_of("/?#@ ") == std::string_view::npos;
}

/// A line break in a secret would start a new header.
void CheckTexts(const Json& group) {
    // Walks the raw JSON rather than the filled settings, so a new text field is covered without a
    // change here. Groups inside groups are reached by recursion.
    for (const auto& [name, value] : group.items()) {
        if (value.is_string()) {
            Require(std::ranges::none_of(value.get<std::string>(), IsControl), name,
                    "must not hold control characters");
        } else if (value.is_object()) {
            CheckTexts(value);
        }
    }
}

void CheckCdn(const CdnSettings& cdn) {
    // A group left wholly empty means that no CDN is named. Once one field is set the others are
    // required, except StorageHost: a group with only a ProbeUrl fails at Zone.
    if (cdn.Zone.empty() && cdn.PullZoneSuffix.empty() && cdn.StorageHost.empty() && cdn.ProbeUrl.empty()) {
        return;
    }
    Require(IsHost(cdn.Zone), "Cdn: Zone", "must be the first part of the pull zone's host name");
    Require(IsHost(cdn.PullZoneSuffix) && cdn.PullZoneSuffix.starts_with('.'), "Cdn: PullZoneSuffix",
            "must be the rest of the pull zone's host name, from the dot on");
    Require(cdn.StorageHost.empty() || IsHost(cdn.StorageHost), "Cdn: StorageHost", "must be a host name");
    Require(cdn.ProbeUrl.starts_with("https://"), "Cdn: ProbeUrl", "must be an https address");
}

void CheckSaveService(const SaveServiceSettings& service) {
    // Both fields empty means that no save service is named; an address without a secret, or a
    // secret without an address, is refused.
    if (service.BaseUrl.empty() && service.Secret.empty()) {
        return;
    }
    Require(service.BaseUrl.starts_with("https://") && service.BaseUrl.ends_with("/api/v2/"), "SaveService: BaseUrl",
            "must be an https address that ends in /api/v2/");
    Require(!service.Secret.empty(), "SaveService: Secret", "must be set");
}

void CheckPages(const WebPages& pages) {
    // Going through the described fields covers a page added later. An empty address fails as
    // well, since it has neither prefix.
    ForEachField<WebPages>([&](auto field) {
        const std::string& address = pages.*field.pointer;
        Require(address.starts_with("https://") || address.starts_with("http://"), fmt::format("Pages: {}", field.name),
                "must be an http or https address");
    });
}

Deployment Read(const fs::path& file) {
    const Json json = ParseJson(ReadFile(file));
    ExpectJson(json.is_object(), "named fields", json);
    Deployment settings;
    FromJson(json, settings, {.Strict = true});

    CheckTexts(json);
    CheckCdn(settings.Cdn);
    CheckSaveService(settings.SaveService);
    CheckPages(settings.Pages);
    if (!settings.TrustedCertificate.empty()) {
        // Joining with an absolute path yields that path alone. For /etc/dusk/settings.json,
        // "ca.pem" becomes /etc/dusk/ca.pem, while "/ssl/ca.pem" stays as it is.
        settings.TrustedCertificate = fs::absolute(file).parent_path() / settings.TrustedCertificate;
        Require(fs::is_regular_file(settings.TrustedCertificate), "TrustedCertificate", "there is no such file");
        Require(ReadFile(settings.TrustedCertificate).find("CERTIFICATE-----") != Bytes::npos, "TrustedCertificate",
                "must be a PEM file of certificates");
    }
    return settings;
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason) {
    std::string line = fmt::format("cannot use the settings file {}: {}", file.string(), reason);
    // A file name or a parser's message may hold line breaks, and the failure must stay one line.
    std::ranges::replace_if(line, IsControl, ' ');
    throw DataError(line);
}

} // namespace

Deployment ReadSettingsFile(const fs::path& file) {
    try {
        return Read(file);
    } catch (const fs::filesystem_error& failure) {
        // Only the system's message is passed on, as Refuse puts the file's name in front.
        Refuse(file, failure.code().message());
    } catch (const DataError& failure) {
        Refuse(file, failure.what());
    }
}

void WriteSettingsFile(const fs::path& file, const Deployment& settings) {
    try {
        WriteFileAtomically(file, ToJson(settings).dump(Indent) + '\n', FileAccess::OwnerOnly);
    } catch (const fs::filesystem_error& failure) {
        Refuse(file, failure.code().message());
    }
}

} // namespace dusk
