/*
 * Publishes .txt and .json sources as text assets with their text unchanged. JSON is also parsed,
 * but the result is dropped, so formatting and key order stay as written.
 */
#include "bake/framework/baker.h"
#include "engine/assets/text_asset.h"
#include "engine/formats/json.h"

namespace bake {
namespace {

class TextBaker : public Baker {
public:
    std::vector<std::string> Code() const override { return {"tools/bake/texts/"}; }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Extension() == ".txt" || file.Extension() == ".json" ? Claim::ByExtension : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        // The job captures the file by reference, so the SourceFile must still exist when the job
        // runs.
        jobs.push_back({.Source = &file, .Run = [&file](Work& work) {
                            if (file.Extension() == ".json")
                                engine::Json::Parse(file.Text);
                            work.Emit(file.AssetName().append(engine::TextAsset::Extension), file.Text);
                        }});
    }
};

REGISTER_BAKER(TextBaker);

} // namespace
} // namespace bake
