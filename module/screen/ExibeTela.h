#pragma once
// How the browse screen is shown by the module's entry point.

#include <QDateTime>

class TF_ParametrosVenda;

namespace erp::module {

// True when the server's and the local clock differ by 3 hours at most (exactly 3 hours passes).
bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& local);

// Reads the server's and the local clock; modal: refuses to show the screen when the clocks are
// too far apart, else shows it and returns when it is closed; non-modal: shows it and returns.
void ExibeTelaParametros(TF_ParametrosVenda& screen, bool modal);

}  // namespace erp::module
