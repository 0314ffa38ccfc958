/* The four exports of the sales-parameter module, for the host application that loads it.
 *
 * Order of calls: DBSyncXE once, SetEmpresa whenever the current company changes,
 * Ex_F_ParametrosVenda each time the screen is wanted, LibExit once before unloading.
 *
 * No exception leaves the library: every export returns 0 when it succeeded and -1 when it failed;
 * ErpUltimoErro then gives the failure's message (UTF-8 text owned by the library, valid until the
 * next call; empty after a call that succeeded). Messages never contain a password.
 *
 * Calls do not nest: while the modal screen is open (the host's own loop goes on inside it), every
 * call but LibExit and ErpUltimoErro is refused with -1. */
#ifndef PARAMETROS_VENDA_H
#define PARAMETROS_VENDA_H

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the connection. `configuracao` is zero-terminated UTF-8 text of lines NAME=VALUE:
 * "SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY" (names ignore case). The first two
 * arguments are not used. */
int DBSyncXE(void* reservado1, void* reservado2, const char* configuracao);
/* Changes the connection's current company. */
int SetEmpresa(double empresa);
/* Shows "Parâmetros Módulo de Vendas"; modal (non-zero) waits until it is closed. */
int Ex_F_ParametrosVenda(void* reservado, int modal);
/* Releases the screens, the search dialog and the connection before the library is unloaded.
 * Called while the modal screen is open, it closes the screen (and any dialog above it), returns 0
 * and releases when the call that showed the screen returns. */
int LibExit(void);
/* The message of the last failed call. */
const char* ErpUltimoErro(void);

#ifdef __cplusplus
}
#endif

#endif
