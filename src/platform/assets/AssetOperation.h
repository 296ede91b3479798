// The handle of one load from the asset catalogue: done flag, status, progress and result.
#pragma once

#include <any>
#include <memory>
#include <string>

namespace OrcaWorks::Platform {

enum class AssetOperationStatus { None, Succeeded, Failed };

class AssetOperation {
public:
    bool IsDone() const { return done; }
    AssetOperationStatus Status() const { return status; }
    // From 0 to 1; 1 once done.
    float PercentComplete() const { return done ? 1.0f : percent; }
    // What the load produced (an asset, a list, a scene), empty on failure.
    const std::any& Result() const { return result; }
    // Why the load failed; empty otherwise.
    const std::string& Error() const { return error; }
    // False once released: the catalogue no longer keeps what it loaded for this handle.
    bool IsValid() const { return valid; }

private:
    friend class AssetCatalog;

    bool done = false;
    AssetOperationStatus status = AssetOperationStatus::None;
    float percent = 0.0f;
    std::any result;
    std::string error;
    bool valid = true;
};

using AssetHandle = std::shared_ptr<AssetOperation>;

}  // namespace OrcaWorks::Platform
