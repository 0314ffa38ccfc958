-- What a login may do on the server by itself, with its own tools (psql, erpdb sql): no more than
-- the module does for it. Runs last, when every table, trigger and routine exists.
--
-- Writes: a login (through VORTA_USER) reads the ERP's tables and writes only the tables the
-- parameter screen writes; the change log is written by its trigger alone and the job queue by
-- its routines alone, both running with the rights of their owner (the administrator).
-- Rows: on the parameter row's company-keyed lists a login sees and changes only the rows of its
-- permitted companies, and inserts, changes or deletes only where its user has that right
-- (NO_INSERT / NO_UPDATE / NO_DELETE), the same rules the screen applies; on the parameter row
-- itself the rights, and the companies for adding and removing a row (see there why).

REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON ALL TABLES IN SCHEMA VORTA,
  VORTA_VEN, VORTA_FIS, VORTA_FIN, VORTA_MAT, VORTA_PCP, VORTA_GER, VORTA_FRO, VORTA_NFE, VORTA_RH
  FROM vorta_user;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON DBA_JOBS, DUAL, ALL_USERS, DBA_USERS FROM vorta_user;

-- The rights the policies ask: true when the session's user may do it.
CREATE FUNCTION ERPDB_PODE(P_ACAO TEXT) RETURNS BOOLEAN
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
  SELECT COALESCE((SELECT CASE P_ACAO WHEN 'I' THEN NO_INSERT WHEN 'U' THEN NO_UPDATE
                                      WHEN 'D' THEN NO_DELETE END
                     FROM ERPDB_USUARIO WHERE USUARIO = UPPER(SESSION_USER)), 0) <> 1
$$;
CREATE FUNCTION ERPDB_EMPRESA_PERMITIDA(P_EMPRESA NUMERIC) RETURNS BOOLEAN
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
  SELECT VORTA.PERMISSAO_EMPRESA(P_EMPRESA) = 1
$$;
REVOKE ALL ON FUNCTION ERPDB_PODE(TEXT), ERPDB_EMPRESA_PERMITIDA(NUMERIC) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ERPDB_PODE(TEXT), ERPDB_EMPRESA_PERMITIDA(NUMERIC) TO vorta_user;

-- Row-level security on a table the screen writes: the rights of the user, and, when the table is
-- keyed by company, the permitted companies (for reading too).
CREATE FUNCTION ERPDB_PROTEGE_TABELA(P_TABELA TEXT, P_POR_EMPRESA BOOLEAN) RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
  empresa TEXT := CASE WHEN P_POR_EMPRESA THEN 'public.ERPDB_EMPRESA_PERMITIDA(CODIGO_EMPRESA)'
                       ELSE 'TRUE' END;
BEGIN
  EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %s TO vorta_user', P_TABELA);
  EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', P_TABELA);
  EXECUTE format('CREATE POLICY erpdb_le ON %s FOR SELECT TO vorta_user USING (%s)', P_TABELA,
                 empresa);
  EXECUTE format('CREATE POLICY erpdb_inclui ON %s FOR INSERT TO vorta_user '
                 'WITH CHECK (%s AND public.ERPDB_PODE(''I''))', P_TABELA, empresa);
  EXECUTE format('CREATE POLICY erpdb_altera ON %s FOR UPDATE TO vorta_user '
                 'USING (%s AND public.ERPDB_PODE(''U'')) WITH CHECK (%s)', P_TABELA, empresa,
                 empresa);
  EXECUTE format('CREATE POLICY erpdb_exclui ON %s FOR DELETE TO vorta_user '
                 'USING (%s AND public.ERPDB_PODE(''D''))', P_TABELA, empresa);
END $$;

-- The parameter row itself: a login adds and removes only rows of its permitted companies and
-- changes rows only with the right to change. It reads, and changes, every company's row: the
-- save keeps the scheduled jobs in step across every company that uses one, those the user may
-- not open included (it reads which companies use a job and gives them its time and number), so a
-- row hidden from the login would leave a company pointing at a job that is gone. Keeping other
-- companies' rows (and their integration passwords) from a login's own tools needs that work done
-- by routines of the server first.
GRANT SELECT, INSERT, UPDATE, DELETE ON VORTA_VEN.PARAMETROS TO vorta_user;
ALTER TABLE VORTA_VEN.PARAMETROS ENABLE ROW LEVEL SECURITY;
CREATE POLICY erpdb_le ON VORTA_VEN.PARAMETROS FOR SELECT TO vorta_user USING (TRUE);
CREATE POLICY erpdb_inclui ON VORTA_VEN.PARAMETROS FOR INSERT TO vorta_user
  WITH CHECK (public.ERPDB_EMPRESA_PERMITIDA(CODIGO_EMPRESA) AND public.ERPDB_PODE('I'));
CREATE POLICY erpdb_altera ON VORTA_VEN.PARAMETROS FOR UPDATE TO vorta_user
  USING (public.ERPDB_PODE('U')) WITH CHECK (TRUE);
CREATE POLICY erpdb_exclui ON VORTA_VEN.PARAMETROS FOR DELETE TO vorta_user
  USING (public.ERPDB_EMPRESA_PERMITIDA(CODIGO_EMPRESA) AND public.ERPDB_PODE('D'));

SELECT ERPDB_PROTEGE_TABELA(t, TRUE) FROM unnest(ARRAY[
  'VORTA_VEN.PARAMETROS_AUTORIZA_XML',
  'VORTA_VEN.PARAMETROS_DT_ENTREGA_PED',
  'VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO',
  'VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN',
  'VORTA_VEN.PARAMETROS_FORNECEDOR_UF',
  'VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA',
  'VORTA_VEN.PARAMETROS_OBS_CERTIFICADO',
  'VORTA_VEN.PARAMETROS_USUARIO_COBRANCA',
  'VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL',
  'VORTA_VEN.PERMISSAO_ANALISE_CREDITO',
  'VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO',
  'VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP',
  'VORTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM',
  'VORTA_VEN.USUARIO_EXCECAO_DT_ENTREGA',
  'VORTA_VEN.USUARIO_EXCECAO_HORARIO',
  'VORTA_VEN.USUARIO_FORMA_EXPEDICAO']) AS t;
-- Lists of the screen kept for the whole ERP, not per company.
SELECT ERPDB_PROTEGE_TABELA(t, FALSE) FROM unnest(ARRAY[
  'VORTA_VEN.ALCADA_LIMITE_CREDITO',
  'VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO',
  'VORTA_FIS.MODALIDADE_FRETE_NFE']) AS t;
DROP FUNCTION ERPDB_PROTEGE_TABELA(TEXT, BOOLEAN);

-- Rows of other areas where the screen sets one mark only: that column, under the user's rights.
GRANT UPDATE (BAIXA_ESTOQUE_IMPORTACAO_NOTA) ON VORTA_MAT.GRUPO TO vorta_user;
GRANT UPDATE (ASSUME_VOLUME_NOTA) ON VORTA_VEN.PRODUTO TO vorta_user;
GRANT UPDATE (ATIVO_SAFE_TRACE) ON VORTA_FIN.CLIENTE TO vorta_user;
GRANT UPDATE (PARTICIPA_CREDITO_COBRANCA) ON VORTA_FIS.EMPRESA TO vorta_user;
DO $$
DECLARE
  t TEXT;
BEGIN
  FOREACH t IN ARRAY ARRAY['VORTA_MAT.GRUPO', 'VORTA_VEN.PRODUTO', 'VORTA_FIN.CLIENTE',
                           'VORTA_FIS.EMPRESA'] LOOP
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('CREATE POLICY erpdb_le ON %s FOR SELECT TO vorta_user USING (TRUE)', t);
    EXECUTE format('CREATE POLICY erpdb_altera ON %s FOR UPDATE TO vorta_user '
                   'USING (public.ERPDB_PODE(''U'')) WITH CHECK (TRUE)', t);
  END LOOP;
END $$;

-- The change log: written by the trigger, as its owner; a login only reads it.
ALTER FUNCTION VORTA_VEN.PARAMETROS_LOG_INS() SECURITY DEFINER SET search_path = public, oracle, pg_temp;
ALTER FUNCTION VORTA_VEN.PARAMETROS_LOG_UPD() SECURITY DEFINER SET search_path = public, oracle, pg_temp;
REVOKE ALL ON FUNCTION VORTA_VEN.PARAMETROS_LOG_INS(), VORTA_VEN.PARAMETROS_LOG_UPD() FROM PUBLIC;

-- The job queue: through its routines only, which name the session's user as the job's owner.
ALTER FUNCTION ERPDB_CRIA_JOB(NUMERIC, TIMESTAMP, TEXT, TEXT) SECURITY DEFINER
  SET search_path = public, oracle, pg_temp;
ALTER FUNCTION ERPDB_REMOVE_JOB(NUMERIC) SECURITY DEFINER SET search_path = public, oracle, pg_temp;
