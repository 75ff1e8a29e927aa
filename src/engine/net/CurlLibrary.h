#pragma once

#include <curl/curl.h>

namespace dusk {

/// The functions of libcurl that the engine calls, without their "curl_".
///
/// The library is opened on first use instead of being linked: with the two dozen libraries that it needs in turn, it
/// would add a tenth to the time until the first picture.
class CurlLibrary {
    /// Declared first, as the fields below are looked up in it. It is never closed.
    void* _library = Open();

public:
#define DUSK_CURL_FUNCTION(name)                                                                                       \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(Find("curl_" #name))

    DUSK_CURL_FUNCTION(easy_cleanup);
    DUSK_CURL_FUNCTION(easy_getinfo);
    DUSK_CURL_FUNCTION(easy_init);
    DUSK_CURL_FUNCTION(easy_setopt);
    DUSK_CURL_FUNCTION(easy_strerror);
    DUSK_CURL_FUNCTION(free);
    DUSK_CURL_FUNCTION(global_init);
    DUSK_CURL_FUNCTION(multi_add_handle);
    DUSK_CURL_FUNCTION(multi_cleanup);
    DUSK_CURL_FUNCTION(multi_info_read);
    DUSK_CURL_FUNCTION(multi_init);
    DUSK_CURL_FUNCTION(multi_perform);
    DUSK_CURL_FUNCTION(multi_poll);
    DUSK_CURL_FUNCTION(multi_remove_handle);
    DUSK_CURL_FUNCTION(multi_strerror);
    DUSK_CURL_FUNCTION(multi_wakeup);
    DUSK_CURL_FUNCTION(slist_append);
    DUSK_CURL_FUNCTION(slist_free_all);
    DUSK_CURL_FUNCTION(url);
    DUSK_CURL_FUNCTION(url_cleanup);
    DUSK_CURL_FUNCTION(url_get);
    DUSK_CURL_FUNCTION(url_set);
    DUSK_CURL_FUNCTION(version_info);

#undef DUSK_CURL_FUNCTION

private:
    friend const CurlLibrary& Curl();

    CurlLibrary() { global_init(CURL_GLOBAL_DEFAULT); }

    static void* Open();
    void* Find(const char* function) const;
};

/// Any thread may call this. The first call is slow, and throws when the system has no libcurl.
const CurlLibrary& Curl();

} // namespace dusk
