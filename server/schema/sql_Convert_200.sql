-- Version 200: code structure of goods and inventory centres.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultDigitCount INTEGER NOT NULL DEFAULT 4;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultLevelCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultDigitCount INTEGER NOT NULL DEFAULT 4
GO
/*
  Inventory centres: one coded tree. ic_Code and ic_Level are kept by the
  server's write path from the parent's code, digit count (ic_CDC) and "/"
  flag (ic_DCC), as for the account trees; an operational centre has
  ic_CDC = 0. Roles are a bit set (bit n: role n). The sales calculation
  groups are only named here; their screens come with the sales base.
*/
CREATE TABLE _SalesCalcGroups (
  scg_Key {IDENTITY},
  scg_Code INTEGER NOT NULL,
  scg_Name VARCHAR(255) NOT NULL,
  scg_OName VARCHAR(255),
  scg_Note {TEXT})
GO
CREATE UNIQUE INDEX "IX__SalesCalcGroups_Code" ON _SalesCalcGroups (scg_Code)
GO
CREATE TABLE _InvCenters (
  ic_Key {IDENTITY},
  ic_Code VARCHAR(255)
--#if pgsql
    COLLATE "C"
--#endif
    NOT NULL DEFAULT '',
  ic_Num INTEGER NOT NULL,
  ic_ParentKey INTEGER,
  ic_Level INTEGER NOT NULL DEFAULT 1,
  ic_CDC INTEGER NOT NULL DEFAULT 0,
  ic_DCC {BOOL} NOT NULL DEFAULT 0,
  ic_Name VARCHAR(255) NOT NULL,
  ic_OName VARCHAR(255),
  ic_DetKey INTEGER,
  ic_Roles INTEGER NOT NULL DEFAULT 0,
  ic_SalesCalcGroupKey INTEGER,
  ic_SalesCredit {MONEY},
  ic_SalesDebSide {BOOL} NOT NULL DEFAULT 0,
  ic_Note {TEXT},
  CONSTRAINT "CK__InvCenters_CDC" CHECK (ic_CDC BETWEEN 0 AND 9),
  CONSTRAINT "CK__InvCenters_Roles" CHECK (ic_Roles BETWEEN 0 AND 63),
  CONSTRAINT "FK__InvCenters__InvCenters" FOREIGN KEY (ic_ParentKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__InvCenters__Dets" FOREIGN KEY (ic_DetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__InvCenters__SalesCalcGroups" FOREIGN KEY (ic_SalesCalcGroupKey) REFERENCES _SalesCalcGroups (scg_Key))
GO
CREATE INDEX "IX__InvCenters_Code" ON _InvCenters (ic_Code)
GO
CREATE INDEX "IX__InvCenters_DetKey" ON _InvCenters (ic_DetKey)
GO
CREATE UNIQUE INDEX "IX__InvCenters_ParentKeyNum" ON _InvCenters (ic_ParentKey, ic_Num)
GO
-- The warehouses and inventory centres of each user.
-- Each list row has a key of its own and the place the user gave it; a
-- centre row without a centre stands for all centres.
CREATE TABLE _UserStock (
  us_Order INTEGER NOT NULL DEFAULT 0,
  us_Key {IDENTITY},
  us_UserNum INTEGER NOT NULL,
  us_StockKey INTEGER NOT NULL,
  us_Deny {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserStock__Users" FOREIGN KEY (us_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserStock_UserStock" ON _UserStock (us_UserNum, us_StockKey)
GO
CREATE TABLE _UserInvCenter (
  ui_Order INTEGER NOT NULL DEFAULT 0,
  ui_Key {IDENTITY},
  ui_UserNum INTEGER NOT NULL,
  ui_InvCenterKey INTEGER,
  ui_IsDefault {BOOL} NOT NULL DEFAULT 0,
  ui_IsDefServicer {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserInvCenter__Users" FOREIGN KEY (ui_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE,
  CONSTRAINT "FK__UserInvCenter__InvCenters" FOREIGN KEY (ui_InvCenterKey) REFERENCES _InvCenters (ic_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserInvCenter_UserInvCenter" ON _UserInvCenter (ui_UserNum, ui_InvCenterKey)
GO
/*
  zsf_TransKindIsExt(kind): 1 for the outgoing inventory transaction kinds
  (issues, returns of receipts, end stock, count shortage, sending side of
  transfers), else 0; null for a null kind. SQLite has it as a function of
  the server. Not declared STRICT: PostgreSQL then inlines it into the
  statements that call it (a STRICT body with CASE is not inlined and costs a
  function call per row). PARALLEL SAFE: the planner decides on parallel
  plans before it inlines, so a call of a function not declared so keeps the
  whole statement on one process (the before-range sums and the balances
  over every line).
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_TransKindIsExt(AKind integer) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN AKind IS NULL THEN NULL
  WHEN AKind BETWEEN 6 AND 17 OR AKind BETWEEN 24 AND 29 OR AKind IN (36, 38, 44, 45) THEN 1 ELSE 0 END $$
GO
--#endif
/*
  Inventory: goods, warehouses, sheet and request kinds, the rules of line
  descriptions, sheets and their lines. Each inventory sheet belongs to a
  voucher (iart_ArtKey); each line to the sheet's voucher (itr_ArtKey) and
  to the voucher line that carries its amount (itr_TransKey). Amounts are
  stored as money (ten-thousandths).
*/
/*
  Goods and services: one coded tree kept as the centres' (mat_CDC,
  mat_DCC); mat_IsService 0 undecided (groups), 1 goods, 2 service. The
  posting patterns are tied to the goods at the end of this script, once
  their table stands. The sales posting patterns are only named here.
*/
CREATE TABLE _MatSalesFinPats (
  msfp_Key {IDENTITY},
  msfp_Code INTEGER NOT NULL,
  msfp_Name VARCHAR(255) NOT NULL,
  msfp_OName VARCHAR(255),
  msfp_Note {TEXT})
GO
CREATE UNIQUE INDEX "IX__MatSalesFinPats_Code" ON _MatSalesFinPats (msfp_Code)
GO
CREATE TABLE _Mats (
  mat_Key {IDENTITY},
  mat_ParentKey INTEGER,
  mat_Num INTEGER NOT NULL DEFAULT 0,
  mat_Code VARCHAR(255)
--#if pgsql
    COLLATE "C"
--#endif
    NOT NULL DEFAULT '',
  mat_Level INTEGER NOT NULL DEFAULT 1,
  mat_CDC INTEGER NOT NULL DEFAULT 0,
  mat_DCC {BOOL} NOT NULL DEFAULT 0,
  mat_Name VARCHAR(255) NOT NULL,
  mat_OName VARCHAR(255),
  mat_IsSellable {BOOL} NOT NULL DEFAULT 0,
  mat_IsService INTEGER NOT NULL DEFAULT 0,
  mat_Unit INTEGER,
  mat_FinPatKey INTEGER,
  mat_SalesFinPatKey INTEGER,
  mat_SalesDetKey INTEGER,
  mat_PartNum VARCHAR(255),
  mat_Desc VARCHAR(255),
  mat_ODesc VARCHAR(255),
  mat_BarCode VARCHAR(255),
  mat_BatchBased {BOOL} NOT NULL DEFAULT 0,
  mat_NormalUnitPrice {MONEY},
  mat_MinAmount {MONEY} NOT NULL DEFAULT 0,
  mat_MinSAmount {MONEY} NOT NULL DEFAULT 0,
  mat_CritAmount {MONEY} NOT NULL DEFAULT 0,
  mat_OptAmount {MONEY} NOT NULL DEFAULT 0,
  mat_MaxAmount {MONEY} NOT NULL DEFAULT 0,
  mat_Note {TEXT},
  mat_Image {BLOB},
  CONSTRAINT "CK__Mats_CDC" CHECK (mat_CDC BETWEEN 0 AND 9),
  CONSTRAINT "CK__Mats_IsService" CHECK (mat_IsService BETWEEN 0 AND 2),
  CONSTRAINT "FK__Mats__Mats" FOREIGN KEY (mat_ParentKey) REFERENCES _Mats (mat_Key),
  CONSTRAINT "FK__Mats__Units" FOREIGN KEY (mat_Unit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__Mats__MatSalesFinPats" FOREIGN KEY (mat_SalesFinPatKey) REFERENCES _MatSalesFinPats (msfp_Key),
  CONSTRAINT "FK__Mats__Dets" FOREIGN KEY (mat_SalesDetKey) REFERENCES _Dets (det_Key))
GO
CREATE UNIQUE INDEX "IX__Mats_ParentKeyNum" ON _Mats (mat_ParentKey, mat_Num)
GO
CREATE INDEX "IX__Mats_Code" ON _Mats (mat_Code)
GO
CREATE INDEX "IX__Mats_BarCode" ON _Mats (mat_BarCode)
GO
/*
  Replacement goods: each pair is stored once; the view shows it from both
  sides, the stored row with its key (nmtrp_IsRev 0) and the mirrored one
  with the negated key (nmtrp_IsRev 1). Writes to the view are stored by the
  server's rule of the view.
*/
CREATE TABLE _MatRepl (
  mtrp_Key {IDENTITY},
  mtrp_MatKey1 INTEGER NOT NULL,
  mtrp_MatKey2 INTEGER NOT NULL,
  CONSTRAINT "CK__MatRepl_Mat1Mat2" CHECK (mtrp_MatKey1 <> mtrp_MatKey2),
  CONSTRAINT "FK__MatRepl__Mat1" FOREIGN KEY (mtrp_MatKey1) REFERENCES _Mats (mat_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__MatRepl__Mat2" FOREIGN KEY (mtrp_MatKey2) REFERENCES _Mats (mat_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__MatRepl_Mat1Mat2" ON _MatRepl (mtrp_MatKey1, mtrp_MatKey2)
GO
CREATE INDEX "IX__MatRepl_MatKey2" ON _MatRepl (mtrp_MatKey2)
GO
CREATE VIEW nv_MatRepl AS
  SELECT mtrp_Key AS nmtrp_Key, 0 AS nmtrp_IsRev, mtrp_MatKey1 AS nmtrp_MatKey1, mtrp_MatKey2 AS nmtrp_MatKey2
  FROM _MatRepl
  UNION ALL
  SELECT -mtrp_Key, 1, mtrp_MatKey2, mtrp_MatKey1
  FROM _MatRepl
GO
CREATE TABLE _Stocks (
  st_Key {IDENTITY},
  st_Code INTEGER NOT NULL,
  st_Name VARCHAR(255) NOT NULL,
  st_OName VARCHAR(255),
  st_Restricted {BOOL} NOT NULL DEFAULT 0,
  st_DetKey INTEGER,
  st_Note {TEXT},
  CONSTRAINT "FK__Stocks__Dets" FOREIGN KEY (st_DetKey) REFERENCES _Dets (det_Key))
GO
CREATE UNIQUE INDEX "IX__Stocks_Code" ON _Stocks (st_Code)
GO
CREATE TABLE _InvTransDescRules (
  itdr_Key {IDENTITY},
  itdr_Code INTEGER NOT NULL,
  itdr_Name VARCHAR(255) NOT NULL,
  itdr_TransKinds INTEGER NOT NULL DEFAULT 0,
  itdr_TransDesc VARCHAR(255),
  itdr_OName VARCHAR(255))
GO
CREATE UNIQUE INDEX "IX__InvTransDescRules_Code" ON _InvTransDescRules (itdr_Code)
GO
/*
  General counterparty rules of sheets: for a sheet class, a range of kind
  codes, a range of warehouse codes (a bound of 0 or none leaves that side
  open) and a centre code pattern, the account and details of the sheet's
  general counterparty line with its description template.
*/
CREATE TABLE _InvArtDescRules (
  iadr_Key {IDENTITY},
  iadr_Code INTEGER NOT NULL,
  iadr_Name VARCHAR(255) NOT NULL,
  iadr_OName VARCHAR(255),
  iadr_InvArtClass INTEGER NOT NULL,
  iadr_StInvArtKindCode INTEGER,
  iadr_EndInvArtKindCode INTEGER,
  iadr_StStockCode INTEGER,
  iadr_EndStockCode INTEGER,
  iadr_CenterCodePat VARCHAR(255),
  iadr_AccKey INTEGER NOT NULL,
  iadr_Det1Key INTEGER,
  iadr_Det2Key INTEGER,
  iadr_Det3Key INTEGER,
  iadr_Det4Key INTEGER,
  iadr_Det5Key INTEGER,
  iadr_TransDesc VARCHAR(255),
  CONSTRAINT "CK__InvArtDescRules_InvArtClass" CHECK (iadr_InvArtClass BETWEEN 0 AND 7),
  CONSTRAINT "FK__InvArtDescRules__Accs" FOREIGN KEY (iadr_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__InvArtDescRules__Dets1" FOREIGN KEY (iadr_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__InvArtDescRules__Dets2" FOREIGN KEY (iadr_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__InvArtDescRules__Dets3" FOREIGN KEY (iadr_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__InvArtDescRules__Dets4" FOREIGN KEY (iadr_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__InvArtDescRules__Dets5" FOREIGN KEY (iadr_Det5Key) REFERENCES _Dets (det_Key))
GO
CREATE UNIQUE INDEX "IX__InvArtDescRules_Code" ON _InvArtDescRules (iadr_Code)
GO
/*
  Sheet kinds and request kinds. For receipt and issue kinds (classes 0 and
  1) the transaction-kind columns hold pick-list positions, for the other
  classes the transaction kind itself. A bound of the warehouse-code range
  below 1 leaves that side open. A dedicated dialog form needs the sheet
  screen's form of the same kind.
*/
CREATE TABLE _InvArtKinds (
  iak_Key {IDENTITY},
  iak_Code INTEGER NOT NULL,
  iak_Name VARCHAR(255) NOT NULL,
  iak_OName VARCHAR(255),
  iak_Class INTEGER NOT NULL DEFAULT 0,
  iak_TransKinds INTEGER NOT NULL DEFAULT 0,
  iak_DefaultTransKind INTEGER NOT NULL DEFAULT 0,
  iak_StStockCode INTEGER NOT NULL DEFAULT 0,
  iak_EndStockCode INTEGER NOT NULL DEFAULT 0,
  iak_DefaultStockCode INTEGER,
  iak_OppKinds INTEGER NOT NULL DEFAULT 7,
  iak_NumberByStock {BOOL} NOT NULL DEFAULT 0,
  iak_DefaultSeries INTEGER NOT NULL DEFAULT 0,
  iak_PositionInMenu INTEGER NOT NULL DEFAULT 0,
  iak_Zfd INTEGER,
  iak_ZfdArtDlg INTEGER,
  iak_ZfdTransDlg INTEGER,
  iak_MD INTEGER,
  iak_NFZfd INTEGER,
  iak_NFZfdArtDlg INTEGER,
  iak_NFZfdTransDlg INTEGER,
  iak_NFMD INTEGER,
  CONSTRAINT "CK__InvArtKinds_Class" CHECK (iak_Class BETWEEN 0 AND 7),
  CONSTRAINT "CK__InvArtKinds_CodeRange" CHECK (iak_Code >= 0),
  CONSTRAINT "CK__InvArtKinds_CodeRangeDefinable" CHECK (iak_StStockCode < 1 OR iak_EndStockCode < 1 OR iak_StStockCode <= iak_EndStockCode),
  CONSTRAINT "CK__InvArtKinds_DefaultTransKind" CHECK (iak_DefaultTransKind BETWEEN 0 AND 51),
  CONSTRAINT "CK__InvArtKinds_PositionInMenu" CHECK (iak_PositionInMenu BETWEEN 0 AND 3),
  CONSTRAINT "CK__InvArtKinds_OppKinds" CHECK (iak_OppKinds BETWEEN 1 AND 7),
  CONSTRAINT "CK__InvArtKinds_NotNullZfd" CHECK ((iak_Zfd IS NOT NULL OR (iak_ZfdArtDlg IS NULL AND iak_ZfdTransDlg IS NULL))
    AND (iak_NFZfd IS NOT NULL OR (iak_NFZfdArtDlg IS NULL AND iak_NFZfdTransDlg IS NULL))),
  CONSTRAINT "FK__InvArtKinds__Zfd" FOREIGN KEY (iak_Zfd) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvArtKinds__ZfdArtDlg" FOREIGN KEY (iak_ZfdArtDlg) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvArtKinds__ZfdTransDlg" FOREIGN KEY (iak_ZfdTransDlg) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvArtKinds__MD" FOREIGN KEY (iak_MD) REFERENCES _PrnMetaData (pmd_Num),
  CONSTRAINT "FK__InvArtKinds__NFZfd" FOREIGN KEY (iak_NFZfd) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvArtKinds__NFZfdArtDlg" FOREIGN KEY (iak_NFZfdArtDlg) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvArtKinds__NFZfdTransDlg" FOREIGN KEY (iak_NFZfdTransDlg) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvArtKinds__NFMD" FOREIGN KEY (iak_NFMD) REFERENCES _PrnMetaData (pmd_Num))
GO
CREATE UNIQUE INDEX "IX__InvArtKinds_Code" ON _InvArtKinds (iak_Class, iak_Code)
GO
CREATE TABLE _InvPreArtKinds (
  ipak_Key {IDENTITY},
  ipak_Code INTEGER NOT NULL,
  ipak_Name VARCHAR(255) NOT NULL,
  ipak_OName VARCHAR(255),
  ipak_TransKinds INTEGER NOT NULL DEFAULT 0,
  ipak_DefaultTransKind INTEGER NOT NULL DEFAULT 0,
  ipak_DefaultSeries INTEGER NOT NULL DEFAULT 0,
  ipak_PositionInMenu INTEGER NOT NULL DEFAULT 0,
  ipak_Zfd INTEGER,
  ipak_ZfdArtDlg INTEGER,
  ipak_ZfdTransDlg INTEGER,
  ipak_MD INTEGER,
  CONSTRAINT "CK__InvPreArtKinds_DefaultTransKind" CHECK (ipak_DefaultTransKind BETWEEN 0 AND 23),
  CONSTRAINT "CK__InvPreArtKinds_PositionInMenu" CHECK (ipak_PositionInMenu BETWEEN 0 AND 3),
  CONSTRAINT "CK__InvPreArtKinds_NotNullZfd" CHECK (ipak_Zfd IS NOT NULL OR (ipak_ZfdArtDlg IS NULL AND ipak_ZfdTransDlg IS NULL)),
  CONSTRAINT "FK__InvPreArtKinds__Zfd" FOREIGN KEY (ipak_Zfd) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvPreArtKinds__ZfdArtDlg" FOREIGN KEY (ipak_ZfdArtDlg) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvPreArtKinds__ZfdTransDlg" FOREIGN KEY (ipak_ZfdTransDlg) REFERENCES _FormDef (fd_Num),
  CONSTRAINT "FK__InvPreArtKinds__MD" FOREIGN KEY (ipak_MD) REFERENCES _PrnMetaData (pmd_Num))
GO
CREATE UNIQUE INDEX "IX__InvPreArtKinds_Code" ON _InvPreArtKinds (ipak_Code)
GO
/*
  Goods financial posting patterns: the main accounts per warehouse and
  purpose (a row without a warehouse stands for all of them; the server
  keeps one such row per pattern and purpose) and the ordered counterparty
  rules. A rule stored with order 0 is placed after the pattern's last one
  by the server. Deleting a pattern deletes both lists with it.
*/
CREATE TABLE _MatFinPats (
  mfp_Key {IDENTITY},
  mfp_Code INTEGER NOT NULL,
  mfp_Name VARCHAR(255) NOT NULL,
  mfp_OName VARCHAR(255),
  mfp_PriceMethod INTEGER NOT NULL DEFAULT 0,
  mfp_HasStd {BOOL} NOT NULL DEFAULT 0,
  mfp_Note {TEXT},
  CONSTRAINT "CK__MatFinPats_PriceMethod" CHECK (mfp_PriceMethod BETWEEN 0 AND 4))
GO
CREATE UNIQUE INDEX "IX__MatFinPats_Code" ON _MatFinPats (mfp_Code)
GO
CREATE TABLE _MatFinPatStock (
  mfpst_Key {IDENTITY},
  mfpst_MatFinPatKey INTEGER NOT NULL,
  mfpst_AccKey INTEGER NOT NULL,
  mfpst_Det1Key INTEGER,
  mfpst_Det2Key INTEGER,
  mfpst_Det3Key INTEGER,
  mfpst_Det4Key INTEGER,
  mfpst_Det5Key INTEGER,
  mfpst_StockKey INTEGER,
  mfpst_Kind INTEGER NOT NULL DEFAULT 0,
  mfpst_UseStockDet {BOOL} NOT NULL DEFAULT 0,
  mfpst_StockDetNum INTEGER,
  mfpst_ErrorOnNoStockDet {BOOL} NOT NULL DEFAULT 0,
  mfpst_UseCenterDet {BOOL} NOT NULL DEFAULT 0,
  mfpst_CenterDetNum INTEGER,
  mfpst_ErrorOnNoCenterDet {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "CK__MatFinPatStock_Kind" CHECK (mfpst_Kind BETWEEN 0 AND 2),
  CONSTRAINT "CK__MatFinPatStock_StockDetNum" CHECK (mfpst_StockDetNum IS NULL OR mfpst_StockDetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__MatFinPatStock_NotNullStockDetNum" CHECK (mfpst_UseStockDet = 0 OR mfpst_StockDetNum IS NOT NULL),
  CONSTRAINT "CK__MatFinPatStock_NullStockDetNum" CHECK (mfpst_UseStockDet <> 0 OR mfpst_StockDetNum IS NULL),
  CONSTRAINT "CK__MatFinPatStock_CenterDetNum" CHECK (mfpst_CenterDetNum IS NULL OR mfpst_CenterDetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__MatFinPatStock_NotNullCenterDetNum" CHECK (mfpst_UseCenterDet = 0 OR mfpst_CenterDetNum IS NOT NULL),
  CONSTRAINT "CK__MatFinPatStock_NullCenterDetNum" CHECK (mfpst_UseCenterDet <> 0 OR mfpst_CenterDetNum IS NULL),
  CONSTRAINT "CK__MatFinPatStock_UseCenterDet" CHECK (mfpst_UseStockDet = 0 OR mfpst_UseCenterDet = 0 OR mfpst_StockDetNum <> mfpst_CenterDetNum),
  CONSTRAINT "FK__MatFinPatStock__MatFinPats" FOREIGN KEY (mfpst_MatFinPatKey) REFERENCES _MatFinPats (mfp_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__MatFinPatStock__Accs" FOREIGN KEY (mfpst_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__MatFinPatStock__Dets1" FOREIGN KEY (mfpst_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatStock__Dets2" FOREIGN KEY (mfpst_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatStock__Dets3" FOREIGN KEY (mfpst_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatStock__Dets4" FOREIGN KEY (mfpst_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatStock__Dets5" FOREIGN KEY (mfpst_Det5Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatStock__Stocks" FOREIGN KEY (mfpst_StockKey) REFERENCES _Stocks (st_Key))
GO
CREATE UNIQUE INDEX "IX__MatFinPatStock_PatStockKind" ON _MatFinPatStock (mfpst_MatFinPatKey, mfpst_StockKey, mfpst_Kind)
GO
CREATE TABLE _MatFinPatOppRules (
  mfpor_Key {IDENTITY},
  mfpor_MatFinPatKey INTEGER NOT NULL,
  mfpor_Order INTEGER NOT NULL DEFAULT 0,
  mfpor_TransKinds INTEGER NOT NULL DEFAULT 0,
  mfpor_CenterCodePat VARCHAR(255),
  mfpor_StStockCode INTEGER,
  mfpor_EndStockCode INTEGER,
  mfpor_Estimated {BOOL} NOT NULL DEFAULT 0,
  mfpor_UseLastTrans {BOOL} NOT NULL DEFAULT 0,
  mfpor_AccKey INTEGER,
  mfpor_Det1Key INTEGER,
  mfpor_Det2Key INTEGER,
  mfpor_Det3Key INTEGER,
  mfpor_Det4Key INTEGER,
  mfpor_Det5Key INTEGER,
  mfpor_UseCenterDet {BOOL} NOT NULL DEFAULT 0,
  mfpor_CenterDetNum INTEGER,
  mfpor_ErrorOnNoCenterDet {BOOL} NOT NULL DEFAULT 0,
  mfpor_TransDesc VARCHAR(255),
  CONSTRAINT "CK__MatFinPatOppRules_CenterDetNum" CHECK (mfpor_CenterDetNum IS NULL OR mfpor_CenterDetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__MatFinPatOppRules_NotNullCenterDetNum" CHECK (mfpor_UseCenterDet = 0 OR mfpor_CenterDetNum IS NOT NULL),
  CONSTRAINT "CK__MatFinPatOppRules_NullCenterDetNum" CHECK (mfpor_UseCenterDet <> 0 OR mfpor_CenterDetNum IS NULL),
  CONSTRAINT "CK__MatFinPatOppRules_NullAccKey" CHECK (mfpor_UseLastTrans = 0 OR mfpor_AccKey IS NULL),
  CONSTRAINT "FK__MatFinPatOppRules__MatFinPats" FOREIGN KEY (mfpor_MatFinPatKey) REFERENCES _MatFinPats (mfp_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__MatFinPatOppRules__Accs" FOREIGN KEY (mfpor_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__MatFinPatOppRules__Dets1" FOREIGN KEY (mfpor_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatOppRules__Dets2" FOREIGN KEY (mfpor_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatOppRules__Dets3" FOREIGN KEY (mfpor_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatOppRules__Dets4" FOREIGN KEY (mfpor_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__MatFinPatOppRules__Dets5" FOREIGN KEY (mfpor_Det5Key) REFERENCES _Dets (det_Key))
GO
CREATE INDEX "IX__MatFinPatOppRules_PatOrder" ON _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order)
GO
/*
  Inventory sheets and goods requests. A sheet is a voucher of the
  inventory module (art_OwnerSW 2) with one _InvArts row; each goods line
  is a voucher line with one _InvTranses row. The counterparty lines of a
  sheet are further voucher lines told apart by tr_InvKind: 0 the sheet's
  general counterparty and null a free line (both on the sheet through
  tr_OrgArtKey), 2 a line's dedicated counterparty, 3 and 4 its deviations,
  5 its estimated-to-actual line (on the goods line's voucher line through
  tr_OppTransKey). A goods request stands alone in _InvPreArts and
  _InvPreTranses. itr_ArtKey and itr_Date follow the voucher; the server's
  write path keeps them. Batches get their reference with their table.
*/
ALTER TABLE _Transes ADD COLUMN tr_InvKind INTEGER
GO
ALTER TABLE _Transes ADD COLUMN tr_OppTransKey INTEGER
GO
ALTER TABLE _Transes ADD CONSTRAINT "CK__Transes_InvKind" CHECK (tr_InvKind IS NULL OR tr_InvKind BETWEEN 0 AND 5)
GO
ALTER TABLE _Transes ADD CONSTRAINT "CK__Transes_OppTransKeyShouldBeNull" CHECK (tr_OppTransKey IS NULL OR tr_InvKind BETWEEN 2 AND 5)
GO
ALTER TABLE _Transes ADD CONSTRAINT "CK__Transes_OppTransKeyShouldNotBeNull" CHECK (tr_OppTransKey IS NOT NULL OR tr_InvKind IS NULL OR tr_InvKind NOT BETWEEN 2 AND 5)
GO
CREATE INDEX "IX__Transes_OppTransKeyInvKind" ON _Transes (tr_OppTransKey, tr_InvKind)
GO
CREATE INDEX "IX__Transes_OrgArtKeyInvKind" ON _Transes (tr_OrgArtKey, tr_InvKind)
GO
CREATE TABLE _InvPreArts (
  ipart_Key {IDENTITY},
  ipart_InvPreArtKindKey INTEGER NOT NULL,
  ipart_InvCenterKey INTEGER,
  ipart_Series INTEGER NOT NULL DEFAULT 0,
  ipart_Num INTEGER,
  ipart_Date {DATETIME} NOT NULL,
  ipart_Desc VARCHAR(255),
  ipart_ODesc VARCHAR(255),
  ipart_RefNum INTEGER,
  ipart_OtherNum INTEGER,
  ipart_RefDate {DATETIME},
  ipart_OtherDate {DATETIME},
  ipart_SrcKey INTEGER,
  ipart_ImpId INTEGER,
  ipart_Note {TEXT},
  ipart_StockKey INTEGER,
  ipart_DelivAddr {TEXT},
  ipart_Dept INTEGER NOT NULL,
  CONSTRAINT "FK__InvPreArts__InvPreArtKinds" FOREIGN KEY (ipart_InvPreArtKindKey) REFERENCES _InvPreArtKinds (ipak_Key),
  CONSTRAINT "FK__InvPreArts__InvCenters" FOREIGN KEY (ipart_InvCenterKey) REFERENCES _InvCenters (ic_Key))
GO
CREATE INDEX "IX__InvPreArts_KindSeriesNum" ON _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num)
GO
CREATE INDEX "IX__InvPreArts_InvCenter" ON _InvPreArts (ipart_InvCenterKey)
GO
CREATE INDEX "IX__InvPreArts_Date" ON _InvPreArts (ipart_Date)
GO
CREATE INDEX "IX__InvPreArts_Stock" ON _InvPreArts (ipart_StockKey)
GO
CREATE TABLE _InvPreTranses (
  iptr_Key {IDENTITY},
  iptr_InvPreArtKey INTEGER NOT NULL,
  iptr_TransKind INTEGER NOT NULL,
  iptr_Order INTEGER NOT NULL,
  iptr_MatKey INTEGER NOT NULL,
  iptr_InvCenterKey INTEGER,
  iptr_InvBatchKey INTEGER,
  iptr_Amount {MONEY} NOT NULL,
  iptr_State INTEGER NOT NULL DEFAULT 0,
  iptr_Inserter INTEGER NOT NULL,
  iptr_Confirmed {BOOL} NOT NULL DEFAULT 0,
  iptr_Confirmer INTEGER,
  iptr_Reserved {BOOL} NOT NULL DEFAULT 0,
  iptr_Desc VARCHAR(255),
  iptr_ODesc VARCHAR(255),
  iptr_RefNum INTEGER,
  iptr_OtherNum INTEGER,
  iptr_RefDate {DATETIME},
  iptr_OtherDate {DATETIME},
  iptr_StockKey INTEGER,
  iptr_MinorUnit INTEGER,
  iptr_MinorAmount {MONEY},
  iptr_MatSpec VARCHAR(255),
  iptr_ReturnRefKey INTEGER,
  iptr_Modifier INTEGER,
  iptr_SrcKey INTEGER,
  CONSTRAINT "CK__InvPreTranses_TransKind" CHECK (iptr_TransKind BETWEEN 0 AND 23),
  CONSTRAINT "CK__InvPreTranses_State" CHECK (iptr_State BETWEEN 0 AND 2),
  CONSTRAINT "CK__InvPreTranses_NotNullConfirmer" CHECK (iptr_Confirmed = 0 OR iptr_Confirmer IS NOT NULL),
  CONSTRAINT "CK__InvPreTranses_NullConfirmer" CHECK (iptr_Confirmed <> 0 OR iptr_Confirmer IS NULL),
  CONSTRAINT "CK__InvPreTranses_ReserveOut" CHECK (iptr_Reserved = 0 OR iptr_TransKind BETWEEN 6 AND 11),
  CONSTRAINT "CK__InvPreTranses_NotNullInvBatchKey" CHECK (iptr_InvBatchKey IS NULL OR iptr_Reserved <> 0),
  CONSTRAINT "CK__InvPreTranses_NotNullMinorAmount" CHECK (iptr_MinorUnit IS NULL OR iptr_MinorAmount IS NOT NULL),
  CONSTRAINT "CK__InvPreTranses_NullMinorAmount" CHECK (iptr_MinorUnit IS NOT NULL OR iptr_MinorAmount IS NULL),
  CONSTRAINT "CK__InvPreTranses_NotNullReturnRefKey" CHECK (iptr_ReturnRefKey IS NULL OR iptr_TransKind >= 12),
  CONSTRAINT "FK__InvPreTranses__InvPreArts" FOREIGN KEY (iptr_InvPreArtKey) REFERENCES _InvPreArts (ipart_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__InvPreTranses__Mats" FOREIGN KEY (iptr_MatKey) REFERENCES _Mats (mat_Key),
  CONSTRAINT "FK__InvPreTranses__InvCenters" FOREIGN KEY (iptr_InvCenterKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__InvPreTranses__Inserter" FOREIGN KEY (iptr_Inserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvPreTranses__Confirmer" FOREIGN KEY (iptr_Confirmer) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvPreTranses__Modifier" FOREIGN KEY (iptr_Modifier) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvPreTranses__Stocks" FOREIGN KEY (iptr_StockKey) REFERENCES _Stocks (st_Key))
GO
CREATE INDEX "IX__InvPreTranses_ArtOrder" ON _InvPreTranses (iptr_InvPreArtKey, iptr_Order)
GO
CREATE INDEX "IX__InvPreTranses_Mat" ON _InvPreTranses (iptr_MatKey)
GO
CREATE INDEX "IX__InvPreTranses_InvBatch" ON _InvPreTranses (iptr_InvBatchKey)
GO
CREATE INDEX "IX__InvPreTranses_InvCenter" ON _InvPreTranses (iptr_InvCenterKey)
GO
CREATE INDEX "IX__InvPreTranses_Stock" ON _InvPreTranses (iptr_StockKey)
GO
CREATE INDEX "IX__InvPreTranses_ReturnRef" ON _InvPreTranses (iptr_ReturnRefKey)
GO
CREATE TABLE _InvArts (
  iart_Key {IDENTITY},
  iart_InvArtKindKey INTEGER NOT NULL,
  iart_StockKey INTEGER NOT NULL,
  iart_InvCenterKey INTEGER,
  iart_ArtKey INTEGER NOT NULL,
  iart_Series INTEGER NOT NULL DEFAULT 0,
  iart_Num INTEGER,
  iart_RefNum INTEGER,
  iart_OtherNum INTEGER,
  iart_DelivAddr {TEXT},
  iart_ICDelivKey INTEGER,
  CONSTRAINT "FK__InvArts__Arts" FOREIGN KEY (iart_ArtKey) REFERENCES _Arts (art_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__InvArts__InvArtKinds" FOREIGN KEY (iart_InvArtKindKey) REFERENCES _InvArtKinds (iak_Key),
  CONSTRAINT "FK__InvArts__Stocks" FOREIGN KEY (iart_StockKey) REFERENCES _Stocks (st_Key),
  CONSTRAINT "FK__InvArts__InvCenters" FOREIGN KEY (iart_InvCenterKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__InvArts__ICDeliv" FOREIGN KEY (iart_ICDelivKey) REFERENCES _InvCenters (ic_Key))
GO
CREATE INDEX "IX__InvArts_KindSeriesNum" ON _InvArts (iart_InvArtKindKey, iart_Series, iart_Num)
GO
CREATE INDEX "IX__InvArts_Stock" ON _InvArts (iart_StockKey)
GO
CREATE INDEX "IX__InvArts_InvCenter" ON _InvArts (iart_InvCenterKey)
GO
CREATE INDEX "IX__InvArts_Art" ON _InvArts (iart_ArtKey)
GO
CREATE TABLE _InvTranses (
  itr_Key {IDENTITY},
  itr_TransKey INTEGER NOT NULL,
  itr_ArtKey INTEGER,
  itr_TransKind INTEGER NOT NULL,
  itr_StockKey INTEGER NOT NULL,
  itr_InvCenterKey INTEGER,
  itr_MatKey INTEGER NOT NULL,
  itr_InvBatchKey INTEGER,
  itr_InvPreTransKey INTEGER,
  itr_PriceRefKey INTEGER,
  itr_OppRefKey INTEGER,
  itr_DiffRefKey INTEGER,
  itr_Date {DATETIME},
  itr_Order INTEGER NOT NULL,
  itr_MinorUnit INTEGER,
  itr_MinorAmount {MONEY},
  itr_Amount {MONEY} NOT NULL,
  itr_Price {MONEY} NOT NULL,
  itr_OppKind INTEGER,
  itr_EstimatedPrice INTEGER NOT NULL DEFAULT 0,
  itr_SerialNum VARCHAR(255),
  itr_EffSrcKey INTEGER,
  itr_SrcKey INTEGER,
  itr_MatSpec VARCHAR(255),
  itr_InvQrtTransKey INTEGER,
  CONSTRAINT "CK__InvTranses_TransKind" CHECK (itr_TransKind BETWEEN 0 AND 51),
  CONSTRAINT "CK__InvTranses_EstimatedPrice" CHECK (itr_EstimatedPrice BETWEEN -1 AND 1),
  CONSTRAINT "CK__InvTranses_EstimatedToReal" CHECK (itr_TransKind <> 42 OR itr_EstimatedPrice = 1),
  CONSTRAINT "CK__InvTranses_NotEstimatedToReal" CHECK (itr_TransKind = 42 OR itr_EstimatedPrice <> 1),
  CONSTRAINT "CK__InvTranses_IllegalEstimatedPrice" CHECK (itr_EstimatedPrice <> -1 OR itr_TransKind BETWEEN 0 AND 5),
  CONSTRAINT "CK__InvTranses_FreeOppKind" CHECK (itr_OppKind IS NULL OR itr_OppKind <> 0
    OR (itr_EstimatedPrice = 0 AND itr_TransKind BETWEEN 0 AND 5) OR itr_TransKind BETWEEN 30 AND 35
    OR itr_TransKind IN (40, 41, 42)),
  CONSTRAINT "CK__InvTranses_NonZeroAmount" CHECK (itr_Amount = 0 OR itr_TransKind NOT IN (40, 41, 42, 43, 48, 51)),
  CONSTRAINT "CK__InvTranses_ZeroAmount" CHECK (itr_Amount <> 0 OR itr_TransKind IN (40, 41, 42, 43, 48, 51)),
  CONSTRAINT "CK__InvTranses_NotNullDiffRefKey" CHECK (itr_DiffRefKey IS NOT NULL OR NOT (itr_TransKind BETWEEN 12 AND 23
    OR itr_TransKind BETWEEN 40 AND 43 OR itr_TransKind BETWEEN 48 AND 51)),
  CONSTRAINT "CK__InvTranses_NullDiffRefKey" CHECK (itr_DiffRefKey IS NULL OR itr_TransKind BETWEEN 12 AND 23
    OR itr_TransKind BETWEEN 40 AND 43 OR itr_TransKind BETWEEN 48 AND 51),
  CONSTRAINT "CK__InvTranses_NotNullInvCenter" CHECK (itr_InvCenterKey IS NULL OR NOT (itr_TransKind BETWEEN 36 AND 39
    OR itr_TransKind = 41 OR itr_TransKind BETWEEN 44 AND 47)),
  CONSTRAINT "CK__InvTranses_NullInvCenter" CHECK (itr_InvCenterKey IS NOT NULL OR itr_TransKind BETWEEN 36 AND 41
    OR itr_TransKind BETWEEN 43 AND 48 OR itr_TransKind = 51),
  CONSTRAINT "CK__InvTranses_NotNullInvPreTransKey" CHECK (itr_InvPreTransKey IS NULL OR itr_TransKind BETWEEN 0 AND 35),
  CONSTRAINT "CK__InvTranses_NotNullMinorAmount" CHECK (itr_MinorUnit IS NULL OR itr_MinorAmount IS NOT NULL),
  CONSTRAINT "CK__InvTranses_NullMinorAmount" CHECK (itr_MinorUnit IS NOT NULL OR itr_MinorAmount IS NULL),
  CONSTRAINT "CK__InvTranses_NotNullOppKind" CHECK (itr_OppKind IS NOT NULL OR itr_TransKind IN (44, 46, 47)),
  CONSTRAINT "CK__InvTranses_NullOppKind" CHECK (itr_OppKind IS NULL OR itr_TransKind NOT IN (44, 46, 47)),
  CONSTRAINT "CK__InvTranses_NotNullOppRefKey" CHECK (itr_OppRefKey IS NOT NULL OR itr_TransKind NOT IN (46, 47)),
  CONSTRAINT "CK__InvTranses_NullOppRefKey" CHECK (itr_OppRefKey IS NULL OR itr_TransKind IN (46, 47)),
  CONSTRAINT "CK__InvTranses_OppKind" CHECK (itr_OppKind IS NULL OR itr_OppKind BETWEEN 0 AND 2),
  CONSTRAINT "FK__InvTranses__Transes" FOREIGN KEY (itr_TransKey) REFERENCES _Transes (tr_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__InvTranses__Stocks" FOREIGN KEY (itr_StockKey) REFERENCES _Stocks (st_Key),
  CONSTRAINT "FK__InvTranses__InvCenters" FOREIGN KEY (itr_InvCenterKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__InvTranses__Mats" FOREIGN KEY (itr_MatKey) REFERENCES _Mats (mat_Key),
  CONSTRAINT "FK__InvTranses__InvPreTranses" FOREIGN KEY (itr_InvPreTransKey) REFERENCES _InvPreTranses (iptr_Key),
  CONSTRAINT "FK__InvTranses__PriceRef" FOREIGN KEY (itr_PriceRefKey) REFERENCES _InvTranses (itr_Key),
  CONSTRAINT "FK__InvTranses__OppRef" FOREIGN KEY (itr_OppRefKey) REFERENCES _InvTranses (itr_Key),
  CONSTRAINT "FK__InvTranses__DiffRef" FOREIGN KEY (itr_DiffRefKey) REFERENCES _InvTranses (itr_Key),
  CONSTRAINT "FK__InvTranses__Units" FOREIGN KEY (itr_MinorUnit) REFERENCES _Units (ut_Num))
GO
CREATE INDEX "IX__InvTranses_DiffRef" ON _InvTranses (itr_DiffRefKey)
GO
CREATE INDEX "IX__InvTranses_Mat" ON _InvTranses (itr_MatKey)
GO
CREATE INDEX "IX__InvTranses_InvPreTrans" ON _InvTranses (itr_InvPreTransKey)
GO
CREATE INDEX "IX__InvTranses_Art" ON _InvTranses (itr_ArtKey)
GO
CREATE INDEX "IX__InvTranses_TransKey" ON _InvTranses (itr_TransKey)
GO
CREATE INDEX "IX__InvTranses_Stock" ON _InvTranses (itr_StockKey)
GO
CREATE INDEX "IX__InvTranses_InvCenter" ON _InvTranses (itr_InvCenterKey)
GO
CREATE INDEX "IX__InvTranses_InvBatch" ON _InvTranses (itr_InvBatchKey)
GO
CREATE INDEX "IX__InvTranses_PriceRef" ON _InvTranses (itr_PriceRefKey)
GO
CREATE INDEX "IX__InvTranses_OppRef" ON _InvTranses (itr_OppRefKey)
GO
-- The lines a line's effect came from: the trace tree reads a line's
-- effects by their source, one seek per level. Databases made before it
-- receive it through the schema's completion.
CREATE INDEX "IX__InvTranses_EffSrc" ON _InvTranses (itr_EffSrcKey)
GO
CREATE INDEX "IX__InvTranses_Date" ON _InvTranses (itr_Date)
GO
-- The stock rules walk an item's lines in a warehouse by date.
CREATE INDEX "IX__InvTranses_MatStockDate" ON _InvTranses (itr_MatKey, itr_StockKey, itr_Date)
GO
CREATE INDEX "IX__InvTranses_InvQrtTrans" ON _InvTranses (itr_InvQrtTransKey)
GO
-- The later lines of a kind that refer to a line (adjustments, price
-- corrections), summed per line.
CREATE INDEX "IX__InvTranses_TransKindDiffRef" ON _InvTranses (itr_TransKind, itr_DiffRefKey)
GO
/*
  The parts of an incoming line's price: transport, clearance, customs,
  other costs and the discount, none negative; the rest of the price is the
  goods' own. At most one row per line, gone with its line.
*/
CREATE TABLE _InvTransPriceParts (
  itrpp_Key {IDENTITY},
  itrpp_InvTransKey INTEGER NOT NULL,
  itrpp_Transport {MONEY} NOT NULL DEFAULT 0,
  itrpp_Release {MONEY} NOT NULL DEFAULT 0,
  itrpp_Custom {MONEY} NOT NULL DEFAULT 0,
  itrpp_Other {MONEY} NOT NULL DEFAULT 0,
  itrpp_Discount {MONEY} NOT NULL DEFAULT 0,
  CONSTRAINT "CK__InvTransPriceParts_Transport" CHECK (itrpp_Transport >= 0),
  CONSTRAINT "CK__InvTransPriceParts_Release" CHECK (itrpp_Release >= 0),
  CONSTRAINT "CK__InvTransPriceParts_Custom" CHECK (itrpp_Custom >= 0),
  CONSTRAINT "CK__InvTransPriceParts_Other" CHECK (itrpp_Other >= 0),
  CONSTRAINT "CK__InvTransPriceParts_Discount" CHECK (itrpp_Discount >= 0),
  CONSTRAINT "FK__InvTransPriceParts__InvTranses" FOREIGN KEY (itrpp_InvTransKey) REFERENCES _InvTranses (itr_Key) ON DELETE CASCADE ON UPDATE CASCADE)
GO
CREATE UNIQUE INDEX "IX__InvTransPriceParts_InvTrans" ON _InvTransPriceParts (itrpp_InvTransKey)
GO
/*
  zsf_SignedAmount(kind, amount), zsf_SignedPrice(kind, price): the amount
  or price with the sign of the line's direction, negative for the kinds
  zsf_TransKindIsExt counts as outgoing. SQLite has them as functions of the
  server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_SignedAmount(AKind integer, AnAmount bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN zsf_TransKindIsExt(AKind) = 1 THEN -AnAmount ELSE AnAmount END $$
GO
CREATE OR REPLACE FUNCTION zsf_SignedPrice(AKind integer, APrice bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN zsf_TransKindIsExt(AKind) = 1 THEN -APrice ELSE APrice END $$
GO
--#endif
/*
  Goods related to warehouses: a group's relation holds for every item
  below it. Each item keeps one place per warehouse.
*/
CREATE TABLE _MatStock (
  mst_Key {IDENTITY},
  mst_MatKey INTEGER NOT NULL,
  mst_StockKey INTEGER NOT NULL,
  mst_Location VARCHAR(255),
  CONSTRAINT "FK__MatStock__Mats" FOREIGN KEY (mst_MatKey) REFERENCES _Mats (mat_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__MatStock__Stocks" FOREIGN KEY (mst_StockKey) REFERENCES _Stocks (st_Key))
GO
CREATE UNIQUE INDEX "IX__MatStock_MatStock" ON _MatStock (mst_MatKey, mst_StockKey)
GO
CREATE INDEX "IX__MatStock_StockKey" ON _MatStock (mst_StockKey)
GO
-- The goods' inventory posting pattern, once both tables stand.
ALTER TABLE _Mats ADD CONSTRAINT "FK__Mats__MatFinPats" FOREIGN KEY (mat_FinPatKey) REFERENCES _MatFinPats (mfp_Key)
GO
/*
  Batches of goods: a named quantity from one production or purchase that
  the lines of inventory, requests and sales may name. The code is looked
  up as unique.
*/
CREATE TABLE _InvBatches (
  ib_Key {IDENTITY},
  ib_Code INTEGER NOT NULL,
  ib_Date {DATETIME} NOT NULL,
  ib_Name VARCHAR(255) NOT NULL,
  ib_OName VARCHAR(255),
  ib_ExpireDate {DATETIME},
  ib_Note {TEXT},
  CONSTRAINT "CK__InvBatches_Code" CHECK (ib_Code >= 1))
GO
CREATE UNIQUE INDEX "IX__InvBatches_Code" ON _InvBatches (ib_Code)
GO
/*
  The minor units of goods and services: other units an item is counted in,
  with the factor to its main unit. A unit that lines use keeps its item,
  unit, direction, factor and exactness (the server's rules).
*/
CREATE TABLE _MatMinorUnits (
  mmu_Key {IDENTITY},
  mmu_MatKey INTEGER NOT NULL,
  mmu_Unit INTEGER NOT NULL,
  mmu_PerMainUnit {BOOL} NOT NULL DEFAULT 0,
  mmu_Factor {MONEY} NOT NULL,
  mmu_Approx {BOOL} NOT NULL DEFAULT 0,
  mmu_Tolerance INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "CK__MatMinorUnits_Factor" CHECK (mmu_Factor > 0),
  CONSTRAINT "CK__MatMinorUnits_Tolerance" CHECK (mmu_Tolerance BETWEEN 0 AND 100),
  CONSTRAINT "FK__MatMinorUnits__Mats" FOREIGN KEY (mmu_MatKey) REFERENCES _Mats (mat_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__MatMinorUnits__Units" FOREIGN KEY (mmu_Unit) REFERENCES _Units (ut_Num))
GO
CREATE UNIQUE INDEX "IX__MatMinorUnits_MatKeyUnit" ON _MatMinorUnits (mmu_MatKey, mmu_Unit)
GO
CREATE INDEX "IX__MatMinorUnits_Unit" ON _MatMinorUnits (mmu_Unit)
GO
/*
  Goods sets: named, ordered lists of goods with an amount each, which fill
  sheets, requests and cost sheets and filter reports. The lines keep gaps
  between their orders so that a line goes in between without renumbering.
*/
CREATE TABLE _MatSets (
  ms_Key {IDENTITY},
  ms_Order INTEGER NOT NULL DEFAULT 0,
  ms_Name VARCHAR(255) NOT NULL,
  ms_OName VARCHAR(255),
  ms_Note {TEXT})
GO
CREATE TABLE _MatSetLines (
  msl_Key {IDENTITY},
  msl_SetKey INTEGER NOT NULL,
  msl_MatKey INTEGER NOT NULL,
  msl_Order INTEGER NOT NULL DEFAULT 0,
  msl_Amount {MONEY} NOT NULL DEFAULT 10000,
  msl_Desc VARCHAR(255),
  CONSTRAINT "FK__MatSetLines__MatSets" FOREIGN KEY (msl_SetKey) REFERENCES _MatSets (ms_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__MatSetLines__Mats" FOREIGN KEY (msl_MatKey) REFERENCES _Mats (mat_Key))
GO
CREATE INDEX "IX__MatSetLines_SetKey" ON _MatSetLines (msl_SetKey)
GO
CREATE INDEX "IX__MatSetLines_MatKey" ON _MatSetLines (msl_MatKey)
GO
-- Standard unit prices of goods, each from its starting date.
CREATE TABLE _MatStdPrices (
  msp_Key {IDENTITY},
  msp_MatKey INTEGER NOT NULL,
  msp_UnitPrice {MONEY} NOT NULL,
  msp_Date {DATETIME} NOT NULL,
  CONSTRAINT "FK__MatStdPrices__Mats" FOREIGN KEY (msp_MatKey) REFERENCES _Mats (mat_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__MatStdPrices_MatKeyDate" ON _MatStdPrices (msp_MatKey, msp_Date)
GO
/*
  Stock-taking sheets: for one warehouse and date, the goods to count, each
  line with up to three counts and a final one (null: not counted; zero:
  counted, none there), in the goods' main unit. A goods item appears once
  per batch and price reference in a sheet, and in one sheet of a
  warehouse only; the rules that span tables are the server's.
*/
CREATE TABLE _InvCntArts (
  icart_Key {IDENTITY},
  icart_StockKey INTEGER NOT NULL,
  icart_Code INTEGER NOT NULL,
  icart_Date {DATETIME} NOT NULL,
  icart_Desc VARCHAR(255),
  icart_ODesc VARCHAR(255),
  icart_Note {TEXT},
  CONSTRAINT "FK__InvCntArts__Stocks" FOREIGN KEY (icart_StockKey) REFERENCES _Stocks (st_Key))
GO
CREATE UNIQUE INDEX "IX__InvCntArts_Code" ON _InvCntArts (icart_Code)
GO
CREATE INDEX "IX__InvCntArts_StockKey" ON _InvCntArts (icart_StockKey)
GO
CREATE TABLE _InvCntTranses (
  ictr_Key {IDENTITY},
  ictr_InvCntArtKey INTEGER NOT NULL,
  ictr_MatKey INTEGER NOT NULL,
  ictr_InvBatchKey INTEGER,
  ictr_PriceRefKey INTEGER,
  ictr_Cnt1 {MONEY},
  ictr_Cnt2 {MONEY},
  ictr_Cnt3 {MONEY},
  ictr_CntFinal {MONEY},
  ictr_Desc1 VARCHAR(255),
  ictr_Desc2 VARCHAR(255),
  ictr_Desc3 VARCHAR(255),
  ictr_DescFinal VARCHAR(255),
  CONSTRAINT "FK__InvCntTranses__InvCntArts" FOREIGN KEY (ictr_InvCntArtKey) REFERENCES _InvCntArts (icart_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__InvCntTranses__Mats" FOREIGN KEY (ictr_MatKey) REFERENCES _Mats (mat_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__InvCntTranses__InvBatches" FOREIGN KEY (ictr_InvBatchKey) REFERENCES _InvBatches (ib_Key),
  CONSTRAINT "FK__InvCntTranses__InvTranses" FOREIGN KEY (ictr_PriceRefKey) REFERENCES _InvTranses (itr_Key) ON DELETE CASCADE ON UPDATE CASCADE)
GO
-- A missing batch or reference counts as one value, so that the same goods
-- item without either appears once in a sheet.
CREATE UNIQUE INDEX "IX__InvCntTranses_ArtMatBatchPriceRef" ON _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, (COALESCE(ictr_InvBatchKey, 0)), (COALESCE(ictr_PriceRefKey, 0)))
GO
CREATE INDEX "IX__InvCntTranses_InvCntArtKey" ON _InvCntTranses (ictr_InvCntArtKey)
GO
CREATE INDEX "IX__InvCntTranses_MatKey" ON _InvCntTranses (ictr_MatKey)
GO
CREATE INDEX "IX__InvCntTranses_PriceRefKey" ON _InvCntTranses (ictr_PriceRefKey)
GO
CREATE INDEX "IX__InvCntTranses_InvBatchKey" ON _InvCntTranses (ictr_InvBatchKey)
GO
