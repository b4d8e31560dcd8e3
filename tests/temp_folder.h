/*
 * Gives a test its own randomly named folder under the system's temporary path, makes it the
 * working directory, and puts everything back when the object goes out of scope.
 */
#pragma once
// A fresh folder that is the working directory for the length of a test, as
// the game's folder is for the trainer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class TempFolder {
public:
    TempFolder() : previous_(std::filesystem::current_path()) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("dustveil-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    // Leaves the folder before deleting it, since some platforms refuse to remove the current
    // directory. The error code overload keeps a failed removal from throwing out of a destructor.
    ~TempFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

    // Binary mode in both Write and Read keeps line endings byte for byte.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
