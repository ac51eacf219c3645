// The programming application's one working data set, its saved copy (the state of the last
// open, save or new, used to tell whether anything changed) and the radio identity held
// beside the records.
#pragma once

#include <string>

#include "app/core/radio/Band.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

inline constexpr const char* DefaultModelText = "R5920-P";
inline constexpr const char* DefaultVersionText = "V100";

struct Workspace {
    RadioDataSet Working;
    RadioDataSet Saved;

    std::string ModelText = DefaultModelText;
    std::string VersionText = DefaultVersionText;
    BandState Band;

    std::string CurrentPath = "new.dat";
    bool Untitled = true;
    std::string CommuBookFileName = "new.cb";

    bool EncodeOk = true;
};

}  // namespace zr
