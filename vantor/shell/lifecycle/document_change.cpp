#include "vantor/shell/lifecycle/document_change.h"

#include "platform/forms/msgbox.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/model/document_notice.h"

#include <string>
#include <vector>

namespace 縦断bus {

bool MayDropInputNotInDocument(const lifecycle_messages::LettingGo& what) {
    const std::vector<document_notice::Input> pending = document_notice::PendingInput();
    return pending.empty() || lifecycle_messages::AskDropInputNotInDocument(pending, what) == forms::vbOK;
}

void ShowDocumentOnScreens() {
    forms::Get<入出力画面>(); // the profile grid is always there to show the document
    document_notice::ShowDocument();
}

} // namespace 縦断bus
