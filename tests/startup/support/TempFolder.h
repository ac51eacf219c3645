// A fresh folder under the system's temporary folder for one test, removed afterwards, with
// small helpers to put and read back whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zr::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

    // Creates missing folders on the way.
    void Put(std::string_view relative, std::string_view bytes) const;
    std::string Get(std::string_view relative) const;
    // Names of the entries of a folder, for checking that nothing was left behind.
    std::string Listing(std::string_view relative = ".") const;

  private:
    std::filesystem::path path_;
};

}  // namespace zr::test
