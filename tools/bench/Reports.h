#pragma once

#include <boost/describe/class.hpp>

#include <string>

/// What the launched programs print as JSON. Times are milliseconds, and memory is mebibytes.
namespace dusk {

struct LaunchReport {
    /// On the monotonic clock.
    double PictureAt = 0;
    double MenuAt = 0;
    /// Only the empty window tells these.
    double Memory = 0;
    std::string Renderer;
};
BOOST_DESCRIBE_STRUCT(LaunchReport, (), (PictureAt, MenuAt, Memory, Renderer))

struct StillReport {
    int FramesDrawn = 0;
    /// Of one core, by all threads together.
    double CpuPercent = 0;
    double Memory = 0;
};
BOOST_DESCRIBE_STRUCT(StillReport, (), (FramesDrawn, CpuPercent, Memory))

struct ReadingReport {
    int Frames = 0;
    int Sentences = 0;
    int SpeakerChanges = 0;
    int SceneChanges = 0;
    double Work99 = 0;
    double WorstWork = 0;
    /// The mean work of the frames in which a press moves the story on.
    double PressWork = 0;
    double PeakMemory = 0;
};
BOOST_DESCRIBE_STRUCT(ReadingReport, (),
                      (Frames, Sentences, SpeakerChanges, SceneChanges, Work99, WorstWork, PressWork, PeakMemory))

struct EnduranceReport {
    int Sentences = 0;
    int SceneLoads = 0;
    double HeapGrowth = 0;
    double MemoryGrowth = 0;
    double PeakMemory = 0;
};
BOOST_DESCRIBE_STRUCT(EnduranceReport, (), (Sentences, SceneLoads, HeapGrowth, MemoryGrowth, PeakMemory))

} // namespace dusk
