// Errors and results of the asset package: content that does not fit, missing locations, bad manifests.
//
// AssetError is thrown by loads and by the data reader; its message starts with what it is about (a
// location, or "<package>: manifest.json") followed by the reason, so a log line points straight at
// the broken file or field. AssetResult is the non-throwing form used by the package's set-up steps.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
  public:
    // `subject` names what failed (usually a location); `reason` says why.
    AssetError(std::string subject, std::string reason)
        : std::runtime_error(subject + ": " + reason),
          subject_(std::move(subject)),
          reason_(std::move(reason)) {}

    const std::string& subject() const { return subject_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string subject_;
    std::string reason_;
};

// Outcome of a set-up step: ok, or the error text. `value` carries a step's answer (the version).
struct AssetResult {
    bool ok = true;
    std::string error;
    std::string value;

    static AssetResult Ok(std::string value = {}) { return {true, {}, std::move(value)}; }
    static AssetResult Fail(std::string error) { return {false, std::move(error), {}}; }
    explicit operator bool() const { return ok; }
};

}  // namespace engine
