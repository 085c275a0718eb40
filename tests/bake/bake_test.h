#pragma once

#include "bake/framework/bake.h"
#include "support/engine_test.h"

namespace tests {

/// A small repository of its own, with a cache of its own.
class BakeTest : public testing::Test {
protected:
    /// `path` is under the repository.
    void Write(const std::string& path, std::string_view text) const;
    std::string PathOf(const std::string& path) const { return _repository.Path() + "/" + path; }

    bake::BakeReport Bake() const;
    /// Bakes, expects no errors, and returns the number of jobs that had to run.
    size_t BakeCleanly() const;

    /// `bundle` is a path under the build folder.
    std::map<std::string, std::string> Entries(const std::string& bundle = "bundles/common_assets.bundle") const;

    virtual bake::Bakers MakeBakers() const = 0;
    static bake::Bakers OnlyBaker(const std::string& name);

private:
    TemporaryFolder _repository;
};

} // namespace tests
