#pragma once

namespace dusk {

class Chapter;
class YamlNode;

/// Follows every link as play would. Refuses a line that no reader can reach, and one from which the chapter cannot
/// be finished. `scenes` is the script that the chapter was compiled from.
void CheckChapterFlow(const Chapter& chapter, const YamlNode& scenes);

} // namespace dusk
