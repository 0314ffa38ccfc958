/*
 * Pairs the class name of each list dialog with a function that builds it, in one constant table
 * that is either handed out whole or searched by name.
 */
#include "parameters/dialogs/DialogosDeLista.h"

#include "parameters/dialogs/U_ParametrosVendaDetalheCertificadoInspecao.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheModalidadeFrete.h"

namespace erp::parameters {

namespace {

// Every instantiation has the same signature, returning the base type, so its address fits the
// table.
template <typename Dialogo>
std::unique_ptr<TCF_DetailGridXE> Faz(erp::db::DataSource* fonte, QWidget* pai) {
  return std::make_unique<Dialogo>(fonte, pai);
}

// The compiler does not tie the text to the class beside it; a rename must change both.
constexpr DialogoDeLista kDialogos[] = {
    {u"TF_ParametrosVendaDetalheExcecoesHorario", Faz<TF_ParametrosVendaDetalheExcecoesHorario>},
    {u"TF_ParametrosVendaDetalheModalidadeFrete", Faz<TF_ParametrosVendaDetalheModalidadeFrete>},
    {u"TF_ParametrosVendaDetalheCertificadoInspecao",
     Faz<TF_ParametrosVendaDetalheCertificadoInspecao>},
};

}  // namespace

std::span<const DialogoDeLista> DialogosDeLista() {
  // The table has static storage, so the span never dangles.
  return kDialogos;
}

FazDialogoDeLista DialogoDeListaPeloNome(QStringView nome) {
  for (const DialogoDeLista& d : kDialogos) {
    // The match is exact, including case.
    if (d.nome == nome) return d.faz;
  }
  return nullptr;
}

}  // namespace erp::parameters
