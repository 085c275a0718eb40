#include "toolkit/cloud_help.h"

namespace toolkit {

// Each takes back the other's trigger, so that the later call holds when both fall into one frame.
void CloudHelp::Show(std::string text)
{
    _text->SetText(std::move(text));
    _animator->ClearTrigger("Hide");
    _animator->SetTrigger("Show");
}

void CloudHelp::Hide()
{
    _animator->ClearTrigger("Show");
    _animator->SetTrigger("Hide");
}

REGISTER_TYPE(CloudHelp);

} // namespace toolkit
