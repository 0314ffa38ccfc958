-- Demo data: three companies of a meat-processing group (Frigorífico Serra Azul, its branch in
-- Uberlândia, and the independent Distribuidora Vale Verde), each with a parameter row, and the
-- master data behind every look-up and search list of the parameter editor. Blank values are null.

INSERT INTO DUAL (DUMMY) VALUES ('X');

INSERT INTO VORTA__CONFIG_VORTA (ID_CONFIG, CALCULO_FATURAMENTO, PLANO_CONTAS_UNIFICADO, UTILIZA_ICMS_ST_ANTECIPADO)
  VALUES (1, 'METODO_N', 0, 1);

INSERT INTO VORTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, PARTICIPA_CREDITO_COBRANCA) VALUES
  (1, 'Frigorífico Serra Azul Ltda.', 'Serra Azul Matriz', '12345678000195', 1),
  (2, 'Frigorífico Serra Azul Ltda. - Filial Uberlândia', 'Serra Azul Uberlândia', '12345678000276', 1),
  (3, 'Distribuidora de Alimentos Vale Verde S.A.', 'Vale Verde', '98765432000110', 0),
  (4, 'Comercial Paineiras de Carnes Ltda.', 'Paineiras', '45678912000133', 0);

-- Company 2 is a branch of company 1.
INSERT INTO VORTA_FIS__FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2);

INSERT INTO VORTA__UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DESCRICAO, DBLINK) VALUES
  (1, 1, 'Unidade Matriz Goiânia', 'DBL_SERRA_AZUL_GYN'),
  (2, 2, 'Unidade Uberlândia', 'DBL_SERRA_AZUL_UDI');

INSERT INTO VORTA__PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES
  (1, 'Lembrete de títulos a vencer'),
  (2, 'Aviso de bloqueio de cliente'),
  (3, 'Confirmação de pedido'),
  (4, 'Campanha de vendas'),
  (5, 'Expedição e faturamento'),
  (6, 'Logística'),
  (7, 'Liberação de preço');

INSERT INTO VORTA__AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) VALUES
  (1, 'Lembrete de vencimento', 'Seus títulos vencem hoje', 'Prezado cliente, informamos que há títulos com vencimento na data de hoje.', 1),
  (2, 'Aviso de expedição', 'Seu pedido foi expedido', 'Seu pedido foi expedido e segue para entrega.', 5),
  (3, 'Tara logística', 'Tara registrada', 'Registramos a tara do veículo na portaria.', 6),
  (4, 'Expedição logística', 'Carga expedida', 'A carga do romaneio foi expedida.', 6),
  (5, 'Faturamento por e-mail', 'Nota fiscal emitida', 'Segue em anexo a nota fiscal do seu pedido.', 5),
  (6, 'Campanha mensal', 'Ofertas do mês', 'Confira as ofertas de cortes especiais deste mês.', 4),
  (7, 'Liberação de preço', 'Preço liberado', 'O preço do pedido foi liberado pelo gerente comercial.', 7),
  (8, 'SMS de entrega', 'Entrega a caminho', 'Sua entrega está a caminho.', 6),
  (9, 'Safe Trace', 'Rastreabilidade', 'Dados de rastreabilidade da carga enviados.', 6);

INSERT INTO VORTA__MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO) VALUES
  (1, 'Termo de compromisso de devolução de caixas'),
  (2, 'Romaneio de carga'),
  (3, 'Termo de responsabilidade do motorista');

INSERT INTO VORTA__MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, ID_MODELO_DOCUMENTO, NOME) VALUES
  (1, 2, 'SEQUENCIAL_ROMANEIO'),
  (2, 1, 'CODIGO_CLIENTE');

INSERT INTO VORTA_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL_PAI) VALUES
  (100, 2, 'Passivo', 1, 1, 0, 0, NULL),
  (110, 21, 'Passivo circulante', 1, 1, 0, 0, 100),
  (111, 2101, 'Fornecedores', 1, 1, 1, 0, 110),
  (112, 2102, 'ICMS a recolher', 1, 1, 1, 1, 110),
  (113, 2103, 'ICMS ST antecipado a recolher', 1, 1, 1, 1, 110),
  (114, 2104, 'Fretes a pagar', 1, 1, 1, 1, 110),
  (115, 2105, 'Contribuição Fundeinfra a recolher', 1, 1, 1, 0, 110),
  (116, 2106, 'Conta desativada', 1, 0, 1, 0, 110),
  (200, 2101, 'Fornecedores', 3, 1, 1, 0, NULL),
  (201, 2104, 'Fretes a pagar', 3, 1, 1, 1, NULL);

INSERT INTO VORTA_FIS__TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES
  (1, 'ICMS'), (2, 'ICMS ST'), (3, 'IPI'), (4, 'Fundeinfra'), (5, 'PIS/COFINS');

INSERT INTO VORTA_FIS__MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) VALUES
  ('0', 'Contratação do frete por conta do remetente (CIF)', 'P'),
  ('1', 'Contratação do frete por conta do destinatário (FOB)', 'T'),
  ('2', 'Contratação do frete por conta de terceiros', 'T'),
  ('3', 'Transporte próprio por conta do remetente', 'P'),
  ('4', 'Transporte próprio por conta do destinatário', 'P'),
  ('9', 'Sem ocorrência de transporte', 'X');

INSERT INTO VORTA_FIS__TIPO_CARGA (CODIGO_TIPO_CARGA, DESCRICAO) VALUES
  ('01', 'Granel sólido'), ('02', 'Granel líquido'), ('03', 'Frigorificada'), ('04', 'Conteinerizada'),
  ('05', 'Carga geral'), ('06', 'Neogranel'), ('07', 'Perigosa (granel sólido)');

INSERT INTO VORTA_VEN__ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA, TIPO_ENTIDADE, CPF_CNPJ) VALUES
  (1, 1001, 'Transportes Rodoviários Cerrado Ltda.', 'Cerrado Log', 1, 'J', '11222333000181'),
  (2, 1002, 'Expresso Frio Sul Transportes Ltda.', 'Frio Sul', 1, 'J', '22333444000172'),
  (3, 1003, 'José Carlos Ferreira', NULL, 1, 'F', '12345678909'),
  (4, 1004, 'Contabilidade Araguaia S/S', 'Araguaia Contábil', 1, 'J', '33444555000163'),
  (5, 1005, 'Transportadora Inativa Ltda.', NULL, 0, 'J', '44555666000154'),
  (6, 1006, 'Frigorífico Serra Azul Ltda.', 'Serra Azul', 1, 'J', '12345678000195'),
  (7, 1007, 'Marcos Antônio Ribeiro', NULL, 1, 'F', '98765432100');

INSERT INTO VORTA_VEN__TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES
  (1, 'Transportes Rodoviários Cerrado Ltda.', 1, 1),
  (2, 'Expresso Frio Sul Transportes Ltda.', 2, 0),
  (3, 'Frota própria Serra Azul', 6, 1),
  (4, 'Transportadora Inativa Ltda.', 5, 0);

INSERT INTO VORTA_VEN__CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES
  (1, 'Venda normal', 1, 'V'),
  (2, 'Venda para entrega futura', 1, 'V'),
  (3, 'Transferência entre filiais', 1, 'R'),
  (4, 'Bonificação', 1, 'V'),
  (5, 'Troca', 1, 'V'),
  (6, 'Venda balcão (desativada)', 0, 'V');

INSERT INTO VORTA_VEN__LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT) VALUES
  (1, 'Etiqueta de caixa padrão', 1, 1),
  (2, 'Etiqueta de testeira', 1, 1),
  (3, 'Etiqueta de tendal', 1, 0),
  (4, 'Etiqueta de caminhão', 1, 1),
  (5, 'Etiqueta de carrinho', 1, 1),
  (6, 'Etiqueta de cliente carne com osso', 1, 0),
  (7, 'Etiqueta de lote de recepção', 1, 1),
  (8, 'Etiqueta antiga (desativada)', 0, 0);

INSERT INTO VORTA_VEN__TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO, CODIGO_TABELA_PRECO) VALUES
  (1, 1, 10, 'Tabela varejo Goiás', 10),
  (2, 1, 20, 'Tabela atacado Goiás', 20),
  (3, 2, 10, 'Tabela varejo Triângulo Mineiro', 10),
  (4, 3, 1, 'Tabela padrão Vale Verde', 1),
  (5, 3, 2, 'Tabela food service', 2);

INSERT INTO VORTA_VEN__CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES
  (1, 1, 'À vista'), (2, 7, '7 dias'), (3, 28, '28 dias'), (4, 2830, '28/30 dias');

INSERT INTO VORTA_VEN__CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES
  (1, 1, 1), (2, 1, 2), (3, 3, 3);

INSERT INTO VORTA_MAT__CAMARA (ID_CAMARA, DESCRICAO, ATIVO) VALUES
  (1, 'Câmara fria 01 - Resfriados', 1),
  (2, 'Câmara fria 02 - Congelados', 1),
  (3, 'Túnel de congelamento', 1),
  (4, 'Câmara desativada', 0);

INSERT INTO VORTA_VEN__DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ATIVO, ID_CAMARA) VALUES
  (1, '001', 'Estoque de resfriados', 1, 1),
  (2, '002', 'Estoque de congelados', 1, 2),
  (3, '003', 'Desossa', 1, NULL),
  (4, '099', 'Destino desativado', 0, NULL);

INSERT INTO VORTA_VEN__TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES
  (1, 'Atendimento presencial'), (2, 'Televendas'), (3, 'Autoatendimento (loja virtual)');

INSERT INTO VORTA_VEN__PUBLICO_VENDAS (ID_PUBLICO_VENDAS, DESCRICAO) VALUES
  (1, 'Varejo'), (2, 'Atacado'), (3, 'Food service'), (4, 'Exportação');

INSERT INTO VORTA_VEN__CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES
  (1, 'Supermercados'), (2, 'Açougues'), (3, 'Restaurantes'), (4, 'Distribuidores');

INSERT INTO VORTA_FIN__CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES
  (1, 'Até 100 m²'), (2, 'De 101 a 500 m²'), (3, 'Acima de 500 m²');
INSERT INTO VORTA_FIN__CLIENTE_FUNCIONARIOS (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES
  (1, 'Até 10 funcionários'), (2, 'De 11 a 50 funcionários'), (3, 'Mais de 50 funcionários');
INSERT INTO VORTA_FIN__CLIENTE_NIVEIS (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES
  (1, 'Bronze'), (2, 'Prata'), (3, 'Ouro');
INSERT INTO VORTA_FIN__CLIENTE_TAMANHO (ID_CLIENTE_TAMANHO, DESCRICAO) VALUES
  (1, 'Pequeno'), (2, 'Médio'), (3, 'Grande');

INSERT INTO VORTA_VEN__TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO) VALUES
  (1, 1, 3, 3, 3, 1),
  (2, 1, 2, 2, 2, 0),
  (3, 2, 1, 1, 1, 2),
  (4, 3, 1, 1, NULL, 2);

INSERT INTO VORTA_VEN__LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES
  (1, '01', 'Bovinos resfriados'), (2, '02', 'Bovinos congelados'), (3, '03', 'Suínos'), (4, '04', 'Miúdos');

INSERT INTO VORTA_VEN__ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_ORDEM_VENDA, DESCRICAO) VALUES
  (1, 1501, 'Supermercado Bom Preço - carga semanal'),
  (2, 1502, 'Churrascaria Gaúcha - pedido especial');

INSERT INTO VORTA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA, TIPO_CLASSIFICACAO, ATIVO) VALUES
  (1, '000101', 'Picanha bovina resfriada kg', 0, 'CSO', 'A'),
  (2, '000102', 'Contrafilé bovino resfriado kg', 1, 'CSO', 'A'),
  (3, '000201', 'Dianteiro bovino com osso kg', 0, 'CCO', 'A'),
  (4, '000202', 'Traseiro bovino com osso kg', 0, 'CCO', 'A'),
  (5, '000301', 'Lombo suíno congelado kg', 1, 'CSO', 'A'),
  (6, '000999', 'Acém moído (descontinuado)', 0, 'CSO', 'D');

INSERT INTO VORTA_VEN__PERMISSAO_TIPO_AGENTE (ID_PERMISSAO_TIPO_AGENTE, ID_PARAMETRO, TIPO_AGENTE) VALUES
  (1, 1, 'V'), (2, 1, 'S');

-- VORTA_FIN -----------------------------------------------------------------------------------

INSERT INTO VORTA_FIN__TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, PAGAR) VALUES
  (1, 'Baixa normal', 'N', 1, 1),
  (2, 'Baixa por devolução', 'N', 1, 0),
  (3, 'Cancelamento de nota', 'N', 1, 0),
  (4, 'Compensação de devolução a receber', 'CD', 1, 0),
  (5, 'Compensação de devolução a pagar', 'CD', 0, 1);

INSERT INTO VORTA_FIN__INDICE (CODIGO_INDICE, DESCRICAO) VALUES
  (1, 'CDI'), (2, 'IPCA'), (3, 'Taxa fixa de custo financeiro');

INSERT INTO VORTA_FIN__SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES
  (1, '01', 'Ativo'),
  (2, '02', 'Bloqueado automaticamente'),
  (3, '03', 'Desbloqueado'),
  (4, '04', 'Inativo'),
  (5, '05', 'Pré-cadastrado');

INSERT INTO VORTA_FIN__ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES
  (1, 'DP', 'Duplicata'),
  (2, 'ICM', 'Guia de ICMS'),
  (3, 'IST', 'Guia de ICMS ST antecipado'),
  (4, 'MN', 'Meia nota'),
  (5, 'FRT', 'Título de frete'),
  (6, 'FDI', 'Fundeinfra');

INSERT INTO VORTA_FIN__ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES
  (1, 'Boleto bancário'), (2, 'Carteira'), (3, 'Depósito em conta'), (4, 'PIX');

INSERT INTO VORTA_FIN__INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO, TIPO_COMPLEMENTO, GERA_REMESSA, CAMPO_MODIFICACAO, ATUALIZA_TITULO, TIPO_MODIFICACAO) VALUES
  (1, 'Pedido de baixa', 1, 'C', 1, 'A', 1, 'S'),
  (2, 'Cancelamento de título', 1, 'D', 1, 'D', 1, 'S'),
  (3, 'Protestar', 0, 'C', 1, 'A', 0, 'S');

INSERT INTO VORTA_FIN__OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO) VALUES
  (1, 'Cancelamento do título a pagar', 'D'), (2, 'Alteração de vencimento', 'A');

INSERT INTO VORTA_FIN__ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, NOME, OPERACAO) VALUES
  (1, 'CC', 'Crédito de comissão', 'C'), (2, 'DC', 'Débito de comissão', 'D');

INSERT INTO VORTA_FIN__REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, CGC_CPF, ID_ENTIDADE) VALUES
  (1, 'Ribeiro Representações Comerciais Ltda.', 'Ribeiro Representações', '55666777000145', 7),
  (2, 'Contabilidade Araguaia S/S', 'Araguaia', '33444555000163', 4),
  (3, 'Fernanda Lima Representações', 'Fernanda Lima', '11144477735', NULL);

INSERT INTO VORTA_FIN__CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA) VALUES
  (1, '0012345', 'Banco do Brasil - Ag. 1234', 1, 'S'),
  (2, '0098765', 'Caixa Econômica - Ag. 0456', 1, 'S'),
  (3, '0054321', 'Itaú - Ag. 0789', 3, 'S'),
  (4, '0000001', 'Conta encerrada', 1, 'N');

INSERT INTO VORTA_FIN__TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, DETALHES, ID_CANAL_VENDAS) VALUES
  (1, 1, 'Supermercado', 'Lojas de autosserviço', 1),
  (2, 2, 'Açougue', 'Casas de carnes', 2),
  (3, 3, 'Restaurante', 'Restaurantes e churrascarias', 3);

INSERT INTO VORTA_FIN__TIPO_CLIENTE_CANAL (SEQUENCIAL_TIPO_CLIENTE, ID_TIPO_ATENDIMENTO, ID_CANAL_VENDAS) VALUES
  (1, 1, 1), (2, 1, 2), (3, 2, 3), (3, NULL, 4);

INSERT INTO VORTA_FIN__TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO) VALUES
  (1, 'PF', 'Pessoa física'), (2, 'PJ', 'Pessoa jurídica'), (3, 'PR', 'Produtor rural');

INSERT INTO VORTA_FIN__TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES
  (2, 'MARIA.SILVA'), (3, 'MARIA.SILVA'), (2, 'JOAO.SOUZA');

INSERT INTO VORTA_FIN__REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, CODIGO_EMPRESA) VALUES
  (1, 'Goiânia e região metropolitana', 1),
  (2, 'Anápolis', 1),
  (3, 'Triângulo Mineiro', 2),
  (4, 'Brasília', 3);

INSERT INTO VORTA_FIN__REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES
  (1, 1), (2, 1), (3, 3), (4, 2);

INSERT INTO VORTA_FIN__REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES
  (1, 'MARIA.SILVA'), (2, 'MARIA.SILVA'), (3, 'JOAO.SOUZA'), (4, 'ANA.COSTA');

INSERT INTO VORTA_FIN__CLIENTE (CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, ATIVO_SAFE_TRACE) VALUES
  (1, '66777888000136', 'Supermercado Bom Preço Ltda.', 'Bom Preço', 1),
  (2, '77888999000127', 'Churrascaria Gaúcha do Cerrado Ltda.', 'Gaúcha do Cerrado', 0),
  (3, '88999000000118', 'Açougue e Mercearia São Jorge ME', 'Casa de Carnes São Jorge', 1),
  (4, '99000111000109', 'Restaurante Sabor Mineiro Ltda.', 'Sabor Mineiro', 0);

-- VORTA_MAT -----------------------------------------------------------------------------------

INSERT INTO VORTA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, ATIVO) VALUES
  (1, 'Almoxarifado de produtos acabados', 1, 1),
  (2, 'Almoxarifado de devoluções', 1, 1),
  (3, 'Almoxarifado de armazenagem de terceiros', 1, 1),
  (4, 'Almoxarifado Uberlândia', 2, 1),
  (5, 'Almoxarifado Vale Verde', 3, 1),
  (6, 'Almoxarifado desativado', 1, 0);

INSERT INTO VORTA_MAT__FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO, UF) VALUES
  (1, 'Secretaria da Economia do Estado de Goiás', NULL, 'A', 'GO'),
  (2, 'Transportes Rodoviários Cerrado Ltda.', 1, 'A', 'GO'),
  (3, 'Expresso Frio Sul Transportes Ltda.', 2, 'A', 'PR'),
  (4, 'Secretaria de Estado de Fazenda de Minas Gerais', NULL, 'A', 'MG'),
  (5, 'Embalagens Planalto Ltda.', NULL, 'I', 'DF');

INSERT INTO VORTA_MAT__CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, UTILIZA_PERMISSAO_USUARIO) VALUES
  (1, 'Compra de matéria-prima', 1, 0),
  (2, 'Transferência recebida', 1, 0),
  (3, 'Conhecimento de frete de venda', 1, 1),
  (4, 'Conhecimento de frete de transferência', 1, 0),
  (5, 'CT-e complementar', 1, 0),
  (6, 'Categoria desativada', 0, 0);

INSERT INTO VORTA_MAT__CATEGORIA_ENTRADA_USUARIO (SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO) VALUES
  (3, 'MARIA.SILVA'), (3, 'JOAO.SOUZA');

INSERT INTO VORTA_MAT__NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES
  (1102, 'Compra para comercialização', 'E', 'DE'),
  (1152, 'Transferência para comercialização', 'E', 'DE'),
  (1352, 'Aquisição de serviço de transporte (dentro do estado)', 'E', 'DE'),
  (2352, 'Aquisição de serviço de transporte (fora do estado)', 'E', 'FE'),
  (5102, 'Venda de mercadoria', 'S', 'DE'),
  (5352, 'Prestação de serviço de transporte (dentro do estado)', 'S', 'DE'),
  (6352, 'Prestação de serviço de transporte (fora do estado)', 'S', 'FE');

INSERT INTO VORTA_MAT__ESPECIE (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES
  ('ARM', 'Armazenagem', 0, 0),
  ('DEV', 'Devolução', 1, 0),
  ('IMP', 'Importação de nota', 1, 1),
  ('CAN', 'Estorno de cancelamento', 1, 0);

INSERT INTO VORTA_MAT__TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE) VALUES
  (1, 'Entrada para armazenagem', 'E', 'ARM'),
  (2, 'Saída de armazenagem', 'S', 'ARM'),
  (3, 'Devolução de armazém', 'E', 'DEV'),
  (4, 'Saída por importação de nota', 'S', 'IMP'),
  (5, 'Estorno de cancelamento de nota', 'E', 'CAN');

INSERT INTO VORTA_MAT__INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES
  (1, 'Gateway de SMS'), (2, 'Encurtador de links'), (3, 'Multi CT-e'), (4, 'Pathfind cargas'), (5, 'Trafegus cargas');

INSERT INTO VORTA_MAT__FAMILIA (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO) VALUES
  (1, 'Bovinos', 1), (2, 'Suínos', 1), (3, 'Embalagens', 6);

INSERT INTO VORTA_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA) VALUES
  (1, 1, 'Cortes resfriados', 1),
  (1, 2, 'Cortes congelados', 0),
  (2, 1, 'Suínos congelados', 0),
  (3, 1, 'Caixas de papelão', 0);

-- VORTA_PCP, VORTA_GER, VORTA_FRO ---------------------------------------------------------------

INSERT INTO VORTA_PCP__SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES
  (1, '01', 'Expedição', 1), (2, '02', 'Desossa', 1), (3, '03', 'Abate', 1), (4, '99', 'Setor desativado', 0);

INSERT INTO VORTA_PCP__MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES
  (1, '01', 'Devolução de mercadoria', 'B', 1),
  (2, '02', 'Avaria na embalagem', 'B', 1),
  (3, '03', 'Temperatura fora do padrão', 'B', 1),
  (4, '04', 'Liberação de qualidade', 'L', 1);

INSERT INTO VORTA_PCP__PALLET (ID_PALLET, TIPO, SITUACAO, ID_ORDEM_VENDA) VALUES
  (1, 'N', 'E', 1), (2, 'M', 'I', 2), (3, 'N', 'C', NULL);

INSERT INTO VORTA_PCP__LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET) VALUES
  (1, 1), (2, 1), (3, 1), (4, 2);

INSERT INTO VORTA_PCP__PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO, NOME_ALIAS, PERMITE_ENDERECAR_CAMARA) VALUES
  (1, 1, 'EXPEDICAO01', 'Balança doca 1', 1),
  (2, 1, 'EXPEDICAO02', 'Balança doca 2', 0),
  (3, 2, 'UDI-EXPED01', 'Balança expedição Uberlândia', 1);

INSERT INTO VORTA_GER__OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES
  (1, 'Administrativo', 1), (2, 'Comercial', 1), (3, 'Logística', 1), (4, 'Objeto desativado', 0);

INSERT INTO VORTA_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES
  (1, 'Recolhimento de ICMS', 1, 1, 112),
  (2, 'Pagamento de fretes', 1, 1, 114),
  (3, 'Recebimento de frete dentro do estado', 1, 1, 114),
  (4, 'Recebimento de frete fora do estado', 1, 1, 114),
  (5, 'Empenho desativado', 0, 1, 116);

INSERT INTO VORTA_FIS__CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO) VALUES
  (112, 1, 1), (112, 2, 1), (113, 1, NULL), (114, 3, 2);

INSERT INTO VORTA_FRO__CATEGORIA_VIAGEM (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES
  (1, '01', 'Entrega urbana'), (2, '02', 'Viagem intermunicipal'), (3, '03', 'Transferência entre filiais');

INSERT INTO VORTA_FRO__TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES
  (1, '001', 'Frete', 'C'),
  (2, '002', 'Descarga', 'D'),
  (3, '003', 'Pedágio', 'D'),
  (4, '004', 'Taxa de entrega', 'C'),
  (5, '005', 'Combustível', 'D');

-- VORTA_NFE, VORTA_RH, users of the ERP -----------------------------------------------------------

INSERT INTO VORTA_NFE__PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES
  ('<numero_pedido>', 'Número do pedido de venda'),
  ('<numero_romaneio>', 'Número do romaneio de carga'),
  ('<nome_vendedor>', 'Nome do vendedor do pedido'),
  ('<placa_veiculo>', 'Placa do veículo da entrega'),
  ('<data_entrega>', 'Data prevista de entrega'),
  ('<valor_icms_st>', 'Valor do ICMS ST retido'),
  ('<trecho_observacoes_consumidor_final>', 'Trecho de observações para consumidor final');

INSERT INTO VORTA_RH__FUNCIONARIO (MATRICULA, USERNAME, NOME, CODIGO_EMPRESA, VISUALIZAR_REGIOES) VALUES
  (1, 'MARIA.SILVA', 'Maria Aparecida da Silva', 1, 1),
  (2, 'JOAO.SOUZA', 'João Pedro de Souza', 1, 0),
  (3, 'ANA.COSTA', 'Ana Paula Costa', 3, 1),
  (4, 'CARLOS.PEREIRA', 'Carlos Eduardo Pereira', 2, 0),
  (5, 'JOAO.SOUZA', 'João Pedro de Souza', 2, 0),
  (6, 'LUCIANA.ALVES', 'Luciana Alves Rocha', 3, 0);

INSERT INTO ALL_USERS (USERNAME, USER_ID, CREATED) VALUES
  ('MARIA.SILVA', 101, '2020-03-02 08:00:00'),
  ('JOAO.SOUZA', 102, '2020-03-02 08:00:00'),
  ('ANA.COSTA', 103, '2021-07-15 09:30:00'),
  ('CARLOS.PEREIRA', 104, '2022-01-10 14:00:00'),
  ('LUCIANA.ALVES', 105, '2023-05-22 10:15:00');

INSERT INTO DBA_USERS (USERNAME, USER_ID, ACCOUNT_STATUS, DEFAULT_TABLESPACE, CREATED) VALUES
  ('MARIA.SILVA', 101, 'OPEN', 'USERS', '2020-03-02 08:00:00'),
  ('JOAO.SOUZA', 102, 'OPEN', 'USERS', '2020-03-02 08:00:00'),
  ('ANA.COSTA', 103, 'OPEN', 'USERS', '2021-07-15 09:30:00'),
  ('CARLOS.PEREIRA', 104, 'LOCKED', 'USERS', '2022-01-10 14:00:00'),
  ('LUCIANA.ALVES', 105, 'OPEN', 'USERS', '2023-05-22 10:15:00');

-- Parameter rows ---------------------------------------------------------------------------------

INSERT INTO VORTA_VEN__PARAMETROS (
  CODIGO_EMPRESA, ALTERA_COMISSAO_ITEM_PEDIDO, PERCENTUAL_LIMITE_TROCA, SEQUENCIAL_TRANSPORTADORA,
  ALMOXARIFADO_PADRAO, CONDICAO_DESCONTO, CATEGORIA_TRANSFERENCIA, CATEGORIA_ENTRADA,
  TRANSPORTADORA_TRANSFERENCIA, COTA_ESTOQUE_SEGMENTAR, TIPO_VALIDACAO_COTA, FILTRO_DIGITACAO_PEDIDO,
  FILTRO_CATEGORIA_PEDIDO, MODO_ESTOQUE_COMERCIAL, TIPO_NOME_CLIENTE, TIPO_VALIDACAO_DATA_ENTREGA,
  TIPO_DIAS_MAXIMO_ENTREGA, DIAS_MAXIMO_ENTREGA, DISTRIBUICAO_MARCHANT, DEVOLUCAO_MERCADORIA,
  IMPRIME_TIPO_NOTA, ESPECIE, SERIE, ESPECIE_NOTA_FRETE, SERIE_NOTA_FRETE, IDENTIFICACAO_AMBIENTE_NFE,
  FORMATO_IMPRESSAO_DANFE, TIPO_EMISSOR, IDENTIFICACAO_AMBIENTE_CTE, CASA_DECIMAL_PESO_NFE,
  CASA_DECIMAL_QUANTIDADE_NFE, FRETE_PADRAO, TIPO_EXPEDICAO, TIPO_BALANCA_EXPEDICAO,
  FECHAMENTO_EXPEDICAO, IMPRIME_ETQ_CLIENTE_EXPEDICAO, TARA_RECEPCAO, PESO_MINIMO_EXPEDICAO,
  PESO_MAXIMO_EXPEDICAO, PESO_LIMITE_EXPEDICAO, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO,
  LAYOUT_INTEGRACAO, TIPO_MONITORAMENTO, DATA_EMISSAO_IMPOSTOS, RECOLHIMENTO_FUNDEINFRA,
  HORA_NOTIFICACAO_LEMBRETE_TIT, HR_EXECUCAO_JOB_CANCEL_PEDIDO, SITUACAO_CLIENTE_AUTO_BLOQUEIO,
  SITUACAO_CLIENTE_DESBLOQUEADO, SITUACAO_CLIENTE_INATIVO, SITUACAO_CLIENTE_PRECADASTRADO,
  ROTINA_BLOQUEIO_INADIMPLENCIA, ESPECIE_TITULO_ICMS, EMPENHO_ICMS, OBJETO_CUSTO_ICMS,
  FORNECEDOR_ICMS, ID_AUTO_TEXTO, ID_ESPECIE_COBRANCA_PADRAO, CODIGO_BAIXA_DEVOLUCAO,
  ALMOXARIFADO_DEVOLUCAO, ID_TIPO_ATENDIMENTO, ID_CANAL_VENDAS, ID_PUBLICO_VENDAS,
  SEQUENCIAL_TIPO_CLIENTE, ID_CAMARA_SEPARACAO, ID_DESTINO_RECEPCAO, ID_SETOR_INDUSTRIA,
  ID_MOTIVO_BLOQUEIO, OBSERVACAO, DADOS_ADICIONAIS_DANFE, UTILIZA_NFE, INTEGRACAO_CLIENTE_JCOM,
  HORA_SAIDA_FATURAMENTO, TABELA_PRECO_ESTOQUE, SEQUENCIAL_TIPO_DESPESA, ID_CATEGORIA_VIAGEM,
  CONTA_COMPENSACAO_DEV, TIPO_BAIXA_COMPEN_DEV_RECEBER, TIPO_BAIXA_COMPEN_DEV_PAGAR,
  CODIGO_EMPRESA_LOCAL, ALMOXARIFADO_PRODUTO_1
) VALUES
  (1, 1, 5, 1,
   1, 'D', 3, 2,
   3, 'R', 'U', 'R',
   2, 0, 'F', 'R',
   'C', 30, 'D', 'P',
   0, 'NF', '1', 'CTRC', 'U', 1,
   1, 1, 2, 2,
   4, '0', 'L', 'T',
   'E', 'N', 'B', 60,
   40, 100, 'F', 'F',
   'R', 'DRI', 'F', 'A',
   0.25, 0.25, 2,
   3, 4, 5,
   'VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA', 2, 1, 1,
   1, 1, 1, 2,
   2, 1, 1, 1,
   1, 1, 1, 1,
   1, 'Etiquetas devolvidas bloqueadas para conferência da qualidade.', 'Pedido <numero_pedido> - Romaneio <numero_romaneio>', 1, 'E',
   0, 2, 1, 1,
   1, 4, 5,
   NULL, 1),
  (2, 0, 3, 3,
   4, 'C', 3, 2,
   3, 'P', 'D', 'E',
   1, 1, 'R', 'L',
   'U', 15, 'A', 'N',
   1, 'NF', '2', 'CTRC', 'U', 2,
   1, 2, 2, 3,
   4, '1', 'B', 'L',
   'F', 'P', 'P', 60,
   40, 100, 'A', 'E',
   'P', 'DIS', 'N', 'E',
   0.3125, 0.25, 2,
   3, 4, NULL,
   'VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA', 2, 1, 2,
   4, 1, 4, 2,
   4, 2, 2, 2,
   2, 2, 2, 1,
   2, NULL, NULL, 1, 'P',
   1, 3, 2, 2,
   NULL, NULL, NULL,
   1, 4),
  (3, 1, 10, 2,
   5, 'D', 1, 1,
   2, 'S', 'U', 'R',
   3, 2, 'F', 'R',
   'C', 45, 'M', 'P',
   3, 'NF', '1', 'CTRC', 'U', 1,
   2, 1, 1, 2,
   4, '9', 'L', 'T',
   'E', 'U', 'B', 60,
   40, 100, 'F', 'T',
   'X', 'TRF', 'F', 'A',
   0.375, 0.2916666666666667, 1,
   3, 4, 5,
   NULL, 1, NULL, NULL,
   NULL, NULL, 4, 1,
   5, 3, 4, 3,
   3, 3, 3, 3,
   3, NULL, NULL, 1, NULL,
   0, 4, 5, 3,
   3, 4, 5,
   NULL, 5);

-- Child lists of the parameter rows -----------------------------------------------------------------

INSERT INTO VORTA_VEN__PERMISSAO_CANCELAR_ROMANEIO (ID_PERMISSAO_CANCELAR_ROMANEIO, CODIGO_EMPRESA, USUARIO) VALUES
  (1, 1, 'MARIA.SILVA'), (2, 2, 'CARLOS.PEREIRA');
INSERT INTO VORTA_VEN__PERMISSAO_REMOVER_PEDIDO_ROM (ID_PERMISSAO_REMOV_PEDIDO_ROM, CODIGO_EMPRESA, USUARIO) VALUES
  (1, 1, 'JOAO.SOUZA');
INSERT INTO VORTA_VEN__PARAMETROS_EXCECAO_AGENTE_CAN (ID_PARAMETROS_EXCECAO_AGT_CAN, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, DIAS_CANCELAMENTO) VALUES
  (1, 1, 1, 10), (2, 3, 2, 5);
INSERT INTO VORTA_VEN__PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_LINHA) VALUES
  (1, 1, 1, 0.5, 1, 0.5, 2, NULL, NULL),
  (2, 1, 2, 0.5, 1, 0.5, 2, NULL, NULL),
  (3, 1, 3, 0.5, 1, 0.5, 2, NULL, NULL),
  (4, 1, 4, 0.5, 1, 0.5, 2, NULL, NULL),
  (5, 1, 5, 0.5, 1, 0.5, 2, NULL, NULL),
  (6, 1, 6, 0.5, 2, 0.5, 3, NULL, NULL),
  (7, 1, 7, 0.5, 1, 0.5, 2, NULL, NULL),
  (8, 1, 2, 0.4166666666666667, 2, 0.4166666666666667, 3, 2, NULL);
INSERT INTO VORTA_VEN__USUARIO_EXCECAO_DT_ENTREGA (ID_USUARIO_EXCECAO_DT_ENTREGA, CODIGO_EMPRESA, USUARIO) VALUES
  (1, 1, 'MARIA.SILVA');
INSERT INTO VORTA_VEN__USUARIO_EXCECAO_HORARIO (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, HORARIO_INICIAL, HORARIO_FINAL) VALUES
  (1, 1, 'JOAO.SOUZA', '1899-12-30 07:00:00', '1899-12-30 19:30:00');
INSERT INTO VORTA_VEN__USUARIO_FORMA_EXPEDICAO (ID_USUARIO_FORMA_EXPEDICAO, CODIGO_EMPRESA, USUARIO) VALUES
  (1, 1, 'MARIA.SILVA');
INSERT INTO VORTA_VEN__PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO, APROVAR_CREDITO) VALUES
  (1, 1, 'MARIA.SILVA', 1, 1), (2, 1, 'JOAO.SOUZA', 1, 0), (3, 3, 'ANA.COSTA', 1, 1);
INSERT INTO VORTA_VEN__ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES
  (1, 0, 10000), (2, 10000.01, 50000), (3, 50000.01, 999999999);
INSERT INTO VORTA_VEN__ALCADA_LIMITE_CREDITO_USUARIO (ID_ALCADA_LIMITE_CREDITO_USUAR, ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO) VALUES
  (1, 1, 'JOAO.SOUZA', 'A'), (2, 2, 'MARIA.SILVA', 'A'), (3, 3, 'MARIA.SILVA', 'V');
INSERT INTO VORTA_VEN__PARAMETROS_USUARIO_COBRANCA (CODIGO_EMPRESA, USUARIO) VALUES
  (1, 'MARIA.SILVA'), (3, 'ANA.COSTA');
INSERT INTO VORTA_VEN__PERMISSAO_CONTROLE_VIDA_RECEP (ID_PERMIS_CONTROLE_VIDA_RECEP, CODIGO_EMPRESA, USUARIO) VALUES
  (1, 1, 'JOAO.SOUZA');
INSERT INTO VORTA_VEN__PARAMETROS_NFE_CONTINGENCIA (ID_PARAM_NFE_CONTINGENCIA, CODIGO_EMPRESA, NUMERO_AUTORIZACAO, DATA_INICIO, NUMERO_INICIAL, NUMERO_FINAL, QUANTIDADE, VENCIDO) VALUES
  (1, 1, '000123', '2024-02-01 00:00:00', 1, 500, 500, 1),
  (2, 1, '000456', '2025-01-15 00:00:00', 501, 1000, 500, 0);
INSERT INTO VORTA_VEN__PARAMETROS_AUTORIZA_XML (ID_PARAMETROS_AUTORIZA_XML, CODIGO_EMPRESA, ID_ENTIDADE) VALUES
  (1, 1, 4);
INSERT INTO VORTA_VEN__PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES
  (1, 1, 'Produto inspecionado pelo SIF 1234.', 'Certificamos que os produtos relacionados foram inspecionados e considerados aptos para o consumo humano.');
INSERT INTO VORTA_VEN__PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CARNE_COM_OSSO, PERMITE_CAIXARIA) VALUES
  (1, 1, 1, 1, 0), (2, 2, 1, 0, 1);
INSERT INTO VORTA_VEN__PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES
  (1, 1, 3);
INSERT INTO VORTA_VEN__PARAMETROS_FORNECEDOR_UF (ID_PARAMETROS_FORNECEDOR_UF, CODIGO_EMPRESA, UF, CODIGO_FORNECEDOR) VALUES
  (1, 1, 'GO', 1), (2, 2, 'MG', 4);

-- Companies that print the client label at expedition name the label's layout, as the editor
-- requires before it saves such a row.
UPDATE VORTA_VEN__PARAMETROS SET LAYOUT_ETQ_CLIENTE_EXPEDICAO = 1
 WHERE IMPRIME_ETQ_CLIENTE_EXPEDICAO IN ('P', 'U') AND LAYOUT_ETQ_CLIENTE_EXPEDICAO IS NULL;

-- Every demo row passes the checks of a save as it stands: cancellation write-off and
-- instruction set, price tables filtered by company (two companies number a table 10), an ICMS
-- supplier that is an entity, the exit time generated, and a transfer category that is one.
UPDATE VORTA_VEN__PARAMETROS
   SET CODIGO_BAIXA_CANCELAMENTO_NOTA = 3, CODIGO_INSTRUCAO_CANCELAMENTO = 1,
       TABELA_PRECO_DESCENTRALIZADA = 1, FORNECEDOR_ICMS = 2, HORA_SAIDA_FATURAMENTO = 0,
       CATEGORIA_TRANSFERENCIA = 3;
