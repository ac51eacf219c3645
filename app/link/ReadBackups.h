// After every successful read, what was in the radio is also kept in a per-user folder, so it
// can always be written back: the raw image ("<stamp>.img") and the data set decoded from it
// ("<stamp>.dat"), <stamp> being the local date and time "YYYYMMDD-HHMMSS" (with "-2", "-3"...
// when two reads end in the same second). Only the newest 50 reads are kept.
// The folder is $ZR5920_BACKUP_DIR when set, otherwise <per-user data folder>/zr5920/backups.
#pragma once

#include <ctime>
#include <string>

#include "app/core/radio/RadioDataSet.h"
#include "app/core/radio/RadioImage.h"

namespace zr {

class ReadBackups {
  public:
    static constexpr int Kept = 50;

    explicit ReadBackups(std::string folder = DefaultFolder());
    static std::string DefaultFolder();

    // The stem of the files written, or empty on failure (nothing half-written stays).
    std::string Keep(const RadioImage& image, const RadioDataSet& set, std::time_t when);
    const std::string& Folder() const { return folder_; }
    // Whether the folder holds a backup at all (it does not exist before the first read).
    bool HoldsBackup() const;

  private:
    void Prune() const;

    std::string folder_;
};

}  // namespace zr
