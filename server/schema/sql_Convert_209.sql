-- Version 209: sales settings and geographic-location codes of the system
-- information; connection levels of the receipts, inventory and sales;
-- geographic locations, the address book and its relations.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocDefaultDigitCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_AllowCustICMismatch {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CheckCustCreInPreArts {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LastManInvoiceSeries INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LastManInvoiceNum INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CheckCustCre INTEGER NOT NULL DEFAULT 0
GO
ALTER TABLE _Stocks ADD COLUMN st_IsSellable {BOOL} NOT NULL DEFAULT 0
GO
ALTER TABLE _Users ADD COLUMN u_SWCtrl1 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _Users ADD COLUMN u_SWCtrl2 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _Users ADD COLUMN u_SWCtrl3 INTEGER NOT NULL DEFAULT 0
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TMatAmountFormula')
GO
/*
  Geographic locations: one coded tree. gl_Code and gl_Level are kept by the
  server's write path from the parent's code, digit count and "/" flag.
  The unique index leaves first-level numbers (null parent) to that path too.
*/
CREATE TABLE _GeoLocs (
  gl_Key {IDENTITY},
  gl_ParentKey INTEGER,
  gl_Num INTEGER NOT NULL,
  gl_Code VARCHAR(255),
  gl_Level INTEGER,
  gl_CDC INTEGER NOT NULL,
  gl_DCC {BOOL} NOT NULL DEFAULT 0,
  gl_Name VARCHAR(255) NOT NULL,
  gl_OName VARCHAR(255),
  gl_Note {TEXT},
  gl_StateCat INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "CK__GeoLocs_CDC" CHECK (gl_CDC BETWEEN 0 AND 9),
  CONSTRAINT "FK__GeoLocs__GeoLocs" FOREIGN KEY (gl_ParentKey) REFERENCES _GeoLocs (gl_Key))
GO
CREATE UNIQUE INDEX "IX__GeoLocs_ParentKeyNum" ON _GeoLocs (gl_ParentKey, gl_Num)
GO
CREATE INDEX "IX__GeoLocs_LevelNum" ON _GeoLocs (gl_Level, gl_Num)
GO
CREATE INDEX "IX__GeoLocs_Code" ON _GeoLocs (gl_Code)
GO
CREATE INDEX "IX__GeoLocs_StateCat" ON _GeoLocs (gl_StateCat)
GO
CREATE TABLE _AddressBook (
  ab_Key {IDENTITY},
  ab_IsFirm {BOOL} NOT NULL DEFAULT 0,
  ab_SurnameFirm VARCHAR(255) NOT NULL,
  ab_Name VARCHAR(100),
  ab_OSurnameFirm VARCHAR(255),
  ab_OName VARCHAR(100),
  ab_GeoLocKey INTEGER,
  ab_Address {TEXT},
  ab_OAddress {TEXT},
  ab_PostalCode VARCHAR(50),
  ab_DocAddress {TEXT},
  ab_DocOAddress {TEXT},
  ab_DocPostalCode VARCHAR(50),
  ab_MainPhoneNum VARCHAR(50),
  ab_OtherPhoneNums {TEXT},
  ab_MainFaxNum VARCHAR(50),
  ab_OtherFaxNums {TEXT},
  ab_MainEmail VARCHAR(100),
  ab_OtherEmails {TEXT},
  ab_WebPage VARCHAR(100),
  ab_CellPhoneNum VARCHAR(50),
  ab_EcoCode VARCHAR(100),
  ab_BusinessField VARCHAR(255),
  ab_OBusinessField VARCHAR(255),
  ab_Desc VARCHAR(255),
  ab_ODesc VARCHAR(255),
  ab_Note {TEXT},
  ab_DateOfBirth {DATETIME},
  ab_Gender INTEGER NOT NULL DEFAULT 0,
  ab_FirmKind INTEGER NOT NULL DEFAULT 0,
  ab_RelStDate {DATETIME},
  ab_RelEndDate {DATETIME},
  ab_LastCallDate {DATETIME},
  ab_RegNum VARCHAR(100),
  ab_NationalId VARCHAR(50),
  ab_FatherName VARCHAR(100),
--#if sqlite
  ab_GUID VARCHAR(36) NOT NULL DEFAULT (lower(hex(randomblob(16)))),
--#else
  ab_GUID VARCHAR(36) NOT NULL DEFAULT (gen_random_uuid()::text),
--#endif
  ab_NationalId2 VARCHAR(50),
  ab_AreaCode VARCHAR(10),
  ab_AuxData1 VARCHAR(30),
  ab_AuxData2 VARCHAR(30),
  ab_AuxData3 VARCHAR(30),
  ab_AuxData4 VARCHAR(30),
  ab_AuxData5 VARCHAR(30),
  CONSTRAINT "CK__AddressBook_Gender" CHECK (ab_Gender BETWEEN 0 AND 2),
  CONSTRAINT "CK__AddressBook_FirmKind" CHECK (ab_FirmKind BETWEEN 0 AND 4),
  CONSTRAINT "CK__AddressBook_RelDateRange" CHECK (ab_RelEndDate IS NULL OR ab_RelStDate IS NULL OR ab_RelStDate <= ab_RelEndDate),
  CONSTRAINT "FK__AddressBook__GeoLocs" FOREIGN KEY (ab_GeoLocKey) REFERENCES _GeoLocs (gl_Key))
GO
CREATE INDEX "IX__AddressBook_SurnameFirmName" ON _AddressBook (ab_SurnameFirm, ab_Name)
GO
-- Each relation is stored once; the view shows it from both sides.
CREATE TABLE _AddressBookRels (
  abr_Key {IDENTITY},
  abr_ABKey1 INTEGER NOT NULL,
  abr_ABKey2 INTEGER NOT NULL,
  abr_RelKind INTEGER NOT NULL,
  abr_Desc VARCHAR(255),
  abr_ODesc VARCHAR(255),
  CONSTRAINT "CK__AddressBookRels_RelKind" CHECK (abr_RelKind BETWEEN 0 AND 14),
  CONSTRAINT "CK__AddressBookRels_ABs" CHECK (abr_ABKey1 <> abr_ABKey2),
  CONSTRAINT "FK__AddressBookRels__AddressBook1" FOREIGN KEY (abr_ABKey1) REFERENCES _AddressBook (ab_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__AddressBookRels__AddressBook2" FOREIGN KEY (abr_ABKey2) REFERENCES _AddressBook (ab_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__AddressBookRels_Rel" ON _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind)
GO
CREATE VIEW nv_AddrBookRels AS
  SELECT abr_Key AS nabr_Key, abr_ABKey1 AS nabr_ABKey1, abr_ABKey2 AS nabr_ABKey2, abr_RelKind AS nabr_RelKind,
         abr_Desc AS nabr_Desc, abr_ODesc AS nabr_ODesc
  FROM _AddressBookRels
  UNION ALL
  SELECT -abr_Key, abr_ABKey2, abr_ABKey1, abr_RelKind + 15, abr_Desc, abr_ODesc
  FROM _AddressBookRels
GO
-- Check marks of several kinds: address-book relations (kind 1: 15 names,
-- then their 15 reverse readings), sales price references (2) and sales
-- addition and deduction groups (3). The rows carry their numbers as names
-- until the upgrade names them.
ALTER TABLE _CheckMarks ADD COLUMN cm_Kind INTEGER NOT NULL DEFAULT 0
GO
--#if sqlite
DROP TRIGGER Ins_Del_CheckMarks
GO
DROP TRIGGER Ins_Del_CheckMarks_Del
GO
--#else
DROP TRIGGER Ins_Del_CheckMarks ON _CheckMarks
GO
--#endif
DROP INDEX "IX__CheckMarks_Num"
GO
CREATE UNIQUE INDEX "IX__CheckMarks_KindNum" ON _CheckMarks (cm_Kind, cm_Num)
GO
INSERT INTO _CheckMarks (cm_Kind, cm_Num, cm_Name) VALUES (1, 0, '0'), (1, 1, '1'), (1, 2, '2'), (1, 3, '3'), (1, 4, '4'), (1, 5, '5'), (1, 6, '6'), (1, 7, '7'), (1, 8, '8'), (1, 9, '9'), (1, 10, '10'), (1, 11, '11'), (1, 12, '12'), (1, 13, '13'), (1, 14, '14'), (1, 15, '15'), (1, 16, '16'), (1, 17, '17'), (1, 18, '18'), (1, 19, '19'), (1, 20, '20'), (1, 21, '21'), (1, 22, '22'), (1, 23, '23'), (1, 24, '24'), (1, 25, '25'), (1, 26, '26'), (1, 27, '27'), (1, 28, '28'), (1, 29, '29')
GO
INSERT INTO _CheckMarks (cm_Kind, cm_Num, cm_Name) VALUES (2, 0, '0'), (2, 1, '1'), (2, 2, '2'), (2, 3, '3'), (2, 4, '4'), (2, 5, '5'), (2, 6, '6'), (2, 7, '7')
GO
INSERT INTO _CheckMarks (cm_Kind, cm_Num, cm_Name) VALUES (3, 0, '0'), (3, 1, '1'), (3, 2, '2'), (3, 3, '3'), (3, 4, '4'), (3, 5, '5'), (3, 6, '6'), (3, 7, '7'), (3, 8, '8'), (3, 9, '9'), (3, 10, '10'), (3, 11, '11'), (3, 12, '12'), (3, 13, '13'), (3, 14, '14'), (3, 15, '15')
GO
--#if sqlite
CREATE TRIGGER Ins_Del_CheckMarks BEFORE INSERT ON _CheckMarks
BEGIN SELECT RAISE(ABORT, 'Sys Error: Ins/Del forbidden for _CheckMarks'); END
GO
CREATE TRIGGER Ins_Del_CheckMarks_Del BEFORE DELETE ON _CheckMarks
BEGIN SELECT RAISE(ABORT, 'Sys Error: Ins/Del forbidden for _CheckMarks'); END
GO
--#else
CREATE TRIGGER Ins_Del_CheckMarks BEFORE INSERT OR DELETE ON _CheckMarks
FOR EACH ROW EXECUTE FUNCTION trg_CheckMarks_InsDel()
GO
--#endif
-- The relation names as one row per relation with its reverse reading.
CREATE VIEW nv_AddrBookRelNames AS
  SELECT n.cm_Num AS cm_Num, n.cm_Name AS cm_Name, r.cm_Name AS cm_RevName
  FROM _CheckMarks n INNER JOIN _CheckMarks r ON r.cm_Kind = 1 AND r.cm_Num = n.cm_Num + 15
  WHERE n.cm_Kind = 1 AND n.cm_Num < 15
GO
/*
  Sales returns: inventory and request lines made by the return of a sale;
  service requests and service performances with their lines' order.
*/
ALTER TABLE _InvTranses ADD COLUMN itr_IsSalesReverse {BOOL} NOT NULL DEFAULT 0
GO
ALTER TABLE _InvPreTranses ADD COLUMN iptr_IsSalesReverse {BOOL} NOT NULL DEFAULT 0
GO
/*
  Temporary receipts: goods held at a warehouse for inspection before they
  enter stock. A line is pending (0), confirmed (1) or rejected (2), may be
  sent back or carried over to the next fiscal year, and a confirmed line is
  received by one inventory line, which points back at it. An empty sheet
  number is given by the server's write path (the highest of the series
  plus one); the rules that span tables are the server's too.
*/
CREATE TABLE _InvQrtArts (
  iqart_Key {IDENTITY},
  iqart_InvCenterKey INTEGER NOT NULL,
  iqart_StockKey INTEGER NOT NULL,
  iqart_Series INTEGER NOT NULL,
  iqart_Num INTEGER,
  iqart_Dept INTEGER NOT NULL,
  iqart_Date {DATETIME} NOT NULL,
  iqart_Desc VARCHAR(255),
  iqart_ODesc VARCHAR(255),
  iqart_RefNum INTEGER,
  iqart_OtherNum INTEGER,
  iqart_SrcKey INTEGER,
  iqart_Note {TEXT},
  iqart_ImpId INTEGER,
  iqart_ICDelivKey INTEGER,
  iqart_RefDate {DATETIME},
  iqart_OtherDate {DATETIME},
  CONSTRAINT "FK__InvQrtArts__InvCenters" FOREIGN KEY (iqart_InvCenterKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__InvQrtArts__Stocks" FOREIGN KEY (iqart_StockKey) REFERENCES _Stocks (st_Key),
  CONSTRAINT "FK__InvQrtArts__Depts" FOREIGN KEY (iqart_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__InvQrtArts__ICDeliv" FOREIGN KEY (iqart_ICDelivKey) REFERENCES _InvCenters (ic_Key))
GO
CREATE INDEX "IX__InvQrtArts_DateSeriesNum" ON _InvQrtArts (iqart_Date, iqart_Series, iqart_Num)
GO
CREATE INDEX "IX__InvQrtArts_InvCenter" ON _InvQrtArts (iqart_InvCenterKey)
GO
CREATE INDEX "IX__InvQrtArts_Stock" ON _InvQrtArts (iqart_StockKey)
GO
-- The numbering and its uniqueness look a series' numbers up.
CREATE INDEX "IX__InvQrtArts_SeriesNum" ON _InvQrtArts (iqart_Series, iqart_Num)
GO
CREATE TABLE _InvQrtTranses (
  iqtr_Key {IDENTITY},
  iqtr_InvQrtArtKey INTEGER NOT NULL,
  iqtr_TransKind INTEGER NOT NULL,
  iqtr_Order INTEGER NOT NULL,
  iqtr_MatKey INTEGER NOT NULL,
  iqtr_MatSpec VARCHAR(255),
  iqtr_SerialNum VARCHAR(255),
  iqtr_InvCenterKey INTEGER NOT NULL,
  iqtr_StockKey INTEGER NOT NULL,
  iqtr_InvBatchKey INTEGER,
  iqtr_Amount {MONEY} NOT NULL,
  iqtr_MinorUnit INTEGER,
  iqtr_MinorAmount {MONEY},
  iqtr_Desc VARCHAR(255),
  iqtr_ODesc VARCHAR(255),
  iqtr_RefNum INTEGER,
  iqtr_OtherNum INTEGER,
  iqtr_RefDate {DATETIME},
  iqtr_OtherDate {DATETIME},
  iqtr_InvPreTransKey INTEGER,
  iqtr_Inserter INTEGER NOT NULL,
  iqtr_Modifier INTEGER,
  iqtr_State INTEGER NOT NULL DEFAULT 0,
  iqtr_Inspector INTEGER,
  iqtr_InspectDate {DATETIME},
  iqtr_InspectNum INTEGER,
  iqtr_InspectDesc VARCHAR(255),
  iqtr_Returned {BOOL} NOT NULL DEFAULT 0,
  iqtr_Returner INTEGER,
  iqtr_ReturnDate {DATETIME},
  iqtr_ReturnNum INTEGER,
  iqtr_ReturnDesc VARCHAR(255),
  iqtr_MovedToNFY {BOOL} NOT NULL DEFAULT 0,
  iqtr_SrcKey INTEGER,
  iqtr_ReturnRefKey INTEGER,
  CONSTRAINT "CK__InvQrtTranses_TransKind" CHECK (iqtr_TransKind BETWEEN 0 AND 5 OR iqtr_TransKind BETWEEN 18 AND 23),
  CONSTRAINT "CK__InvQrtTranses_NotNullReturnRefKey" CHECK (iqtr_ReturnRefKey IS NULL OR iqtr_TransKind >= 18),
  CONSTRAINT "CK__InvQrtTranses_State" CHECK (iqtr_State BETWEEN 0 AND 2),
  CONSTRAINT "CK__InvQrtTranses_ConfirmedReturned" CHECK (iqtr_State <> 1 OR iqtr_Returned = 0),
  CONSTRAINT "CK__InvQrtTranses_MovedToNFYReturned" CHECK (iqtr_MovedToNFY = 0 OR iqtr_Returned = 0),
  CONSTRAINT "CK__InvQrtTranses_NotNullMinorAmount" CHECK (iqtr_MinorAmount IS NULL OR iqtr_MinorUnit IS NOT NULL),
  CONSTRAINT "CK__InvQrtTranses_NullMinorAmount" CHECK (iqtr_MinorUnit IS NULL OR iqtr_MinorAmount IS NOT NULL),
  CONSTRAINT "CK__InvQrtTranses_NotNullInspectInf" CHECK (iqtr_State > 0 OR (iqtr_Inspector IS NULL
    AND iqtr_InspectDate IS NULL AND iqtr_InspectNum IS NULL AND iqtr_InspectDesc IS NULL)),
  CONSTRAINT "CK__InvQrtTranses_NullInspectInf" CHECK (iqtr_State = 0 OR (iqtr_Inspector IS NOT NULL
    AND iqtr_InspectDate IS NOT NULL)),
  CONSTRAINT "CK__InvQrtTranses_NotNullReturnInf" CHECK (iqtr_Returned <> 0 OR (iqtr_Returner IS NULL
    AND iqtr_ReturnDate IS NULL AND iqtr_ReturnNum IS NULL AND iqtr_ReturnDesc IS NULL)),
  CONSTRAINT "CK__InvQrtTranses_NullReturnInf" CHECK (iqtr_Returned = 0 OR (iqtr_Returner IS NOT NULL
    AND iqtr_ReturnDate IS NOT NULL)),
  CONSTRAINT "FK__InsQrtTranses__InvQrtArts" FOREIGN KEY (iqtr_InvQrtArtKey) REFERENCES _InvQrtArts (iqart_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__InvQrtTranses__Mats" FOREIGN KEY (iqtr_MatKey) REFERENCES _Mats (mat_Key),
  CONSTRAINT "FK__InvQrtTranses__InvCenters" FOREIGN KEY (iqtr_InvCenterKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__InvQrtTranses__Stocks" FOREIGN KEY (iqtr_StockKey) REFERENCES _Stocks (st_Key),
  CONSTRAINT "FK__InvQrtTranses__InvBatches" FOREIGN KEY (iqtr_InvBatchKey) REFERENCES _InvBatches (ib_Key),
  CONSTRAINT "FK__InvQrtTranses__MinorUnits" FOREIGN KEY (iqtr_MinorUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__InvQrtTranses__InvPreTranses" FOREIGN KEY (iqtr_InvPreTransKey) REFERENCES _InvPreTranses (iptr_Key),
  CONSTRAINT "FK__InvQrtTranses__Inserter" FOREIGN KEY (iqtr_Inserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvQrtTranses__Modifier" FOREIGN KEY (iqtr_Modifier) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvQrtTranses__Inspector" FOREIGN KEY (iqtr_Inspector) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvQrtTranses__Returner" FOREIGN KEY (iqtr_Returner) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__InvQrtTranses__ReturnRefs" FOREIGN KEY (iqtr_ReturnRefKey) REFERENCES _InvTranses (itr_Key))
GO
CREATE INDEX "IX__InvQrtTranses_InvQrtArt" ON _InvQrtTranses (iqtr_InvQrtArtKey)
GO
CREATE INDEX "IX__InvQrtTranses_Mat" ON _InvQrtTranses (iqtr_MatKey)
GO
CREATE INDEX "IX__InvQrtTranses_InvCenter" ON _InvQrtTranses (iqtr_InvCenterKey)
GO
CREATE INDEX "IX__InvQrtTranses_Stock" ON _InvQrtTranses (iqtr_StockKey)
GO
CREATE INDEX "IX__InvQrtTranses_InvBatch" ON _InvQrtTranses (iqtr_InvBatchKey)
GO
CREATE INDEX "IX__InvQrtTranses_InvPreTrans" ON _InvQrtTranses (iqtr_InvPreTransKey)
GO
CREATE INDEX "IX__InvQrtTranses_ReturnRef" ON _InvQrtTranses (iqtr_ReturnRefKey)
GO
-- An inventory line received from a temporary receipt line points at it:
-- only ordinary receipts and returns of issues do.
ALTER TABLE _InvTranses ADD CONSTRAINT "FK__InvTranses__InvQrtTranses" FOREIGN KEY (itr_InvQrtTransKey) REFERENCES _InvQrtTranses (iqtr_Key)
GO
ALTER TABLE _InvTranses ADD CONSTRAINT "CK__InvTranses_NotNullInvQrtTransKey" CHECK (itr_InvQrtTransKey IS NULL
  OR itr_TransKind BETWEEN 0 AND 5 OR itr_TransKind BETWEEN 18 AND 23 OR itr_TransKind BETWEEN 30 AND 35)
GO
/*
  The views through which the client reads and writes inventory sheets: the
  voucher with its sheet, the voucher line with its goods line. The server's
  write path stores their rows in the two tables beneath.
*/
CREATE VIEW nv_InvArts AS
  SELECT art_Key, art_Num, art_NumInDept, art_Date, art_Desc, art_OtherDesc, art_Dept, art_Kind, art_State,
         art_RefNum, art_InserterNum, art_CheckerNum, art_VerifierNum, art_ModifierNum, art_Version, art_Note,
         art_MstArtKey, iart_Key, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_Series, iart_Num,
         iart_RefNum, iart_OtherNum, iart_DelivAddr, iart_ICDelivKey
  FROM _Arts INNER JOIN _InvArts ON art_Key = iart_ArtKey
GO
CREATE VIEW nv_InvTranses AS
  SELECT tr_Key, tr_Order, tr_ArtKey, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key,
         tr_Deb, tr_Cre, tr_Desc, tr_OtherDesc, tr_DueNum, tr_DueDate, tr_RefNum, tr_RefDate, tr_OtherNum,
         tr_OtherDate, tr_AuxArtKey, itr_Key, itr_TransKind, itr_StockKey, itr_InvCenterKey, itr_MatKey,
         itr_InvBatchKey, itr_InvPreTransKey, itr_PriceRefKey, itr_OppRefKey, itr_DiffRefKey, itr_Order,
         itr_MinorUnit, itr_MinorAmount, itr_Amount, itr_Price, itr_OppKind, itr_EstimatedPrice, itr_SerialNum,
         itr_EffSrcKey, itr_ArtKey, itr_MatSpec, itr_IsSalesReverse, itr_InvQrtTransKey
  FROM _Transes INNER JOIN _InvTranses ON itr_TransKey = tr_Key
GO
CREATE TABLE _SrvPreTranses (
  srptr_Key {IDENTITY},
  srptr_SrvPreArtKey INTEGER NOT NULL,
  srptr_Order INTEGER NOT NULL DEFAULT 0,
  srptr_IsSalesReverse {BOOL} NOT NULL DEFAULT 0)
GO
CREATE INDEX "IX__SrvPreTranses_ArtOrder" ON _SrvPreTranses (srptr_SrvPreArtKey, srptr_Order)
GO
CREATE TABLE _SrvTranses (
  srtr_Key {IDENTITY},
  srtr_SrvArtKey INTEGER NOT NULL,
  srtr_Order INTEGER NOT NULL DEFAULT 0,
  srtr_IsSalesReverse {BOOL} NOT NULL DEFAULT 0)
GO
CREATE INDEX "IX__SrvTranses_ArtOrder" ON _SrvTranses (srtr_SrvArtKey, srtr_Order)
GO
/*
  Sales line description rules: the lowest code among the rules whose
  conditions a sales line meets gives the line's description template. The
  sales kinds, delivery conditions, payment methods and calculation groups
  the keys name come with their own tables.
*/
CREATE TABLE _SalesTransDescRules (
  stdr_Key {IDENTITY},
  stdr_Code INTEGER NOT NULL,
  stdr_Kind INTEGER NOT NULL DEFAULT 0,
  stdr_Name VARCHAR(255) NOT NULL,
  stdr_OName VARCHAR(255),
  stdr_CustStCode VARCHAR(255),
  stdr_CustEndCode VARCHAR(255),
  stdr_CustCodePat VARCHAR(255),
  stdr_SalesRepOp INTEGER NOT NULL DEFAULT 0,
  stdr_SalesRepKey INTEGER,
  stdr_SalesAgentOp INTEGER NOT NULL DEFAULT 0,
  stdr_SalesAgentKey INTEGER,
  stdr_DebSideCalcGroupOp INTEGER NOT NULL DEFAULT 0,
  stdr_DebSideCalcGroupKey INTEGER,
  stdr_CustCalcGroupOp INTEGER NOT NULL DEFAULT 0,
  stdr_CustCalcGroupKey INTEGER,
  stdr_SalesRepCalcGroupOp INTEGER NOT NULL DEFAULT 0,
  stdr_SalesRepCalcGroupKey INTEGER,
  stdr_SalesAgentCalcGroupOp INTEGER NOT NULL DEFAULT 0,
  stdr_SalesAgentCalcGroupKey INTEGER,
  stdr_SalesCenterStCode INTEGER,
  stdr_SalesCenterEndCode INTEGER,
  stdr_SalesKindOp INTEGER NOT NULL DEFAULT 0,
  stdr_SalesKindKey INTEGER,
  stdr_DeliveryCondOp INTEGER NOT NULL DEFAULT 0,
  stdr_DeliveryCondKey INTEGER,
  stdr_PaymentMethodOp INTEGER NOT NULL DEFAULT 0,
  stdr_PaymentMethodKey INTEGER,
  stdr_NonCashOp INTEGER NOT NULL DEFAULT 0,
  stdr_GeoLocOp INTEGER NOT NULL DEFAULT 0,
  stdr_GeoLocKey INTEGER,
  stdr_IsSrvOp INTEGER NOT NULL DEFAULT 0,
  stdr_ComboMatOp INTEGER NOT NULL DEFAULT 0,
  stdr_ComboMatStCode INTEGER,
  stdr_ComboMatEndCode INTEGER,
  stdr_DebSideOp INTEGER NOT NULL DEFAULT 0,
  stdr_TransDesc VARCHAR(255),
  CONSTRAINT "CK__SalesTransDescRules_Kind" CHECK (stdr_Kind BETWEEN 0 AND 1),
  CONSTRAINT "CK__SalesTransDescRules_SalesRepOp" CHECK (stdr_SalesRepOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_SalesAgentOp" CHECK (stdr_SalesAgentOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_DebSideCalcGroupOp" CHECK (stdr_DebSideCalcGroupOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_CustCalcGroupOp" CHECK (stdr_CustCalcGroupOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_SalesRepCalcGroupOp" CHECK (stdr_SalesRepCalcGroupOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_SalesAgentCalcGroupOp" CHECK (stdr_SalesAgentCalcGroupOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_SalesCenterRange" CHECK (stdr_SalesCenterEndCode IS NULL OR stdr_SalesCenterEndCode = 0 OR stdr_SalesCenterEndCode >= stdr_SalesCenterStCode),
  CONSTRAINT "CK__SalesTransDescRules_SalesKindOp" CHECK (stdr_SalesKindOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_DeliveryCondOp" CHECK (stdr_DeliveryCondOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_PaymentMethodOp" CHECK (stdr_PaymentMethodOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_NonCashOp" CHECK (stdr_NonCashOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_GeoLocOp" CHECK (stdr_GeoLocOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_IsSrvOp" CHECK (stdr_IsSrvOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_ComboMatOp" CHECK (stdr_ComboMatOp BETWEEN 0 AND 2),
  CONSTRAINT "CK__SalesTransDescRules_DebSideOp" CHECK (stdr_DebSideOp BETWEEN 0 AND 3),
  CONSTRAINT "FK__SalesTransDescRules__InvCenters1" FOREIGN KEY (stdr_SalesRepKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__SalesTransDescRules__InvCenters2" FOREIGN KEY (stdr_SalesAgentKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__SalesTransDescRules__GeoLocs" FOREIGN KEY (stdr_GeoLocKey) REFERENCES _GeoLocs (gl_Key))
GO
CREATE UNIQUE INDEX "IX__SalesTransDescRules_Code" ON _SalesTransDescRules (stdr_Code)
GO
/*
  Proformas (kind 0), contracts (1) and adjunct contracts (2), numbered per
  kind and series, with their lines: main (0), auxiliary (1), add/deduct (2)
  and adjustment lines (3, adjunct contracts only). The checks below keep
  each kind's columns; what spans rows and tables (numbering, leaf centres
  and goods, the references between lines, a referred line's main data,
  the effective amount of an adjusted contract line) is the server's write
  path. The sales kinds, centres, delivery conditions, payment methods,
  tariffs, composite goods and add/deduct rules the keys name come with
  their own tables, and with them their keys.
*/
CREATE TABLE _Proformas (
  pr_Key {IDENTITY},
  pr_DocKind INTEGER NOT NULL DEFAULT 0,
  pr_Dept INTEGER NOT NULL,
  pr_CalcState INTEGER NOT NULL DEFAULT 0,
  pr_Series INTEGER NOT NULL DEFAULT 0,
  pr_Num INTEGER,
  pr_Date {DATETIME} NOT NULL,
  pr_ValidityDate {DATETIME},
  pr_DueDate {DATETIME},
  pr_ContractDetKey INTEGER,
  pr_PrepaymentPercent INTEGER,
  pr_CustKey INTEGER,
  pr_SalesRepKey INTEGER,
  pr_SalesAgentKey INTEGER,
  pr_DebSide INTEGER,
  pr_SalesKindKey INTEGER,
  pr_SalesCenterKey INTEGER,
  pr_DeliveryCondKey INTEGER,
  pr_PaymentMethodKey INTEGER,
  pr_GeoLocKey INTEGER,
  pr_DeliveryAddr {TEXT},
  pr_AdjProformaKey INTEGER,
  pr_SimulateDirectInfAsAD {BOOL} NOT NULL DEFAULT 0,
  pr_ComboMatDisplay INTEGER NOT NULL DEFAULT 0,
  pr_MatSumDisplay INTEGER NOT NULL DEFAULT 0,
  pr_NoCurrInFF {BOOL} NOT NULL DEFAULT 0,
  pr_KeepDescInFF {BOOL} NOT NULL DEFAULT 0,
  pr_Desc VARCHAR(255),
  pr_ODesc VARCHAR(255),
  pr_RefNum INTEGER,
  pr_OtherNum INTEGER,
  pr_SrcKey INTEGER,
  pr_Note {TEXT},
  pr_ImpId INTEGER,
  pr_OCSurnameFirm VARCHAR(255),
  pr_OCAddress {TEXT},
  pr_OCEcoCode VARCHAR(100),
  pr_DefCurr INTEGER,
  pr_OCPostalCode VARCHAR(50),
  pr_OCNationalId VARCHAR(50),
  pr_OCNationalId2 VARCHAR(50),
  CONSTRAINT "CK__Proformas_CalcState" CHECK (pr_CalcState >= 0 AND pr_CalcState <= 1),
  CONSTRAINT "CK__Proformas_ComboMatDisplay" CHECK (pr_ComboMatDisplay >= 0 AND pr_ComboMatDisplay <= 3),
  CONSTRAINT "CK__Proformas_DebSide" CHECK (COALESCE(pr_DebSide, 0) >= 0 AND COALESCE(pr_DebSide, 0) <= 2),
  CONSTRAINT "CK__Proformas_DocKind" CHECK (pr_DocKind >= 0 AND pr_DocKind <= 2),
  CONSTRAINT "CK__Proformas_MatSumDisplay" CHECK (pr_MatSumDisplay >= 0 AND pr_MatSumDisplay <= 3),
  CONSTRAINT "CK__Proformas_NotNullAdjProformaKey" CHECK (pr_AdjProformaKey IS NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NullAdjProformaKey" CHECK (pr_AdjProformaKey IS NOT NULL OR pr_DocKind <> 2),
  CONSTRAINT "CK__Proformas_NotNullContractDetKey" CHECK (pr_ContractDetKey IS NULL OR pr_DocKind = 1),
  CONSTRAINT "CK__Proformas_NotNullCustKey" CHECK (pr_CustKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullCustKey" CHECK (pr_CustKey IS NOT NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NotNullGeoLocKey" CHECK (pr_GeoLocKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NotNullDebSide" CHECK (pr_DebSide IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullDebSide" CHECK (pr_DebSide IS NOT NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NotNullDeliveryCondKey" CHECK (pr_DeliveryCondKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullDeliveryCondKey" CHECK (pr_DeliveryCondKey IS NOT NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NotNullPaymentMethodKey" CHECK (pr_PaymentMethodKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullPaymentMethodKey" CHECK (pr_PaymentMethodKey IS NOT NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NotNullPrepaymentPercent" CHECK (pr_PrepaymentPercent IS NULL OR pr_DocKind = 1),
  CONSTRAINT "CK__Proformas_NotNullSalesAgentKey" CHECK (pr_SalesAgentKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullSalesAgentKey" CHECK (pr_SalesAgentKey IS NOT NULL OR COALESCE(pr_DebSide, 0) <> 2),
  CONSTRAINT "CK__Proformas_NotNullSalesCenterKey" CHECK (pr_SalesCenterKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullSalesCenterKey" CHECK (pr_SalesCenterKey IS NOT NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NotNullSalesKindKey" CHECK (pr_SalesKindKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullSalesKindKey" CHECK (pr_SalesKindKey IS NOT NULL OR pr_DocKind = 2),
  CONSTRAINT "CK__Proformas_NotNullSalesRepKey" CHECK (pr_SalesRepKey IS NULL OR pr_DocKind < 2),
  CONSTRAINT "CK__Proformas_NullSalesRepKey" CHECK (pr_SalesRepKey IS NOT NULL OR COALESCE(pr_DebSide, 0) <> 1),
  CONSTRAINT "CK__Proformas_PrepaymentPercent" CHECK (COALESCE(pr_PrepaymentPercent, 0) >= 0
    AND COALESCE(pr_PrepaymentPercent, 0) <= 100),
  CONSTRAINT "FK__Proformas__ContractDets" FOREIGN KEY (pr_ContractDetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Proformas__Custs" FOREIGN KEY (pr_CustKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__Proformas__SalesReps" FOREIGN KEY (pr_SalesRepKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__Proformas__SalesAgents" FOREIGN KEY (pr_SalesAgentKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__Proformas__GeoLocs" FOREIGN KEY (pr_GeoLocKey) REFERENCES _GeoLocs (gl_Key),
  CONSTRAINT "FK__Proformas__AdjProformas" FOREIGN KEY (pr_AdjProformaKey) REFERENCES _Proformas (pr_Key),
  CONSTRAINT "FK__Proformas__Depts" FOREIGN KEY (pr_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__Proformas__CurrUnits" FOREIGN KEY (pr_DefCurr) REFERENCES _CurrUnits (cu_Num))
GO
CREATE INDEX "IX__Proformas_DocKindSeriesNum" ON _Proformas (pr_DocKind, pr_Series, pr_Num)
GO
CREATE INDEX "IX__Proformas_ContractDetKey" ON _Proformas (pr_ContractDetKey)
GO
CREATE INDEX "IX__Proformas_CustKey" ON _Proformas (pr_CustKey)
GO
CREATE INDEX "IX__Proformas_SalesRepKey" ON _Proformas (pr_SalesRepKey)
GO
CREATE INDEX "IX__Proformas_SalesAgentKey" ON _Proformas (pr_SalesAgentKey)
GO
CREATE INDEX "IX__Proformas_SalesKindKey" ON _Proformas (pr_SalesKindKey)
GO
CREATE INDEX "IX__Proformas_SalesCenterKey" ON _Proformas (pr_SalesCenterKey)
GO
CREATE INDEX "IX__Proformas_DeliveryCondKey" ON _Proformas (pr_DeliveryCondKey)
GO
CREATE INDEX "IX__Proformas_PaymentMethodKey" ON _Proformas (pr_PaymentMethodKey)
GO
CREATE INDEX "IX__Proformas_GeoLocKey" ON _Proformas (pr_GeoLocKey)
GO
CREATE INDEX "IX__Proformas_AdjProformaKey" ON _Proformas (pr_AdjProformaKey)
GO
CREATE INDEX "IX__Proformas_Date" ON _Proformas (pr_Date)
GO
CREATE TABLE _ProformaTranses (
  prtr_Key {IDENTITY},
  prtr_ProformaKey INTEGER NOT NULL,
  prtr_TransKind INTEGER NOT NULL DEFAULT 0,
  prtr_Order INTEGER NOT NULL,
  prtr_MatKey INTEGER,
  prtr_Amount {MONEY},
  prtr_MinorAmount {MONEY},
  prtr_MinorUnit INTEGER,
  prtr_UseMinorUnit {BOOL},
  prtr_PriceOrg INTEGER,
  prtr_PriceKind INTEGER,
  prtr_HideUnitPrice {BOOL},
  prtr_TariffLineKey INTEGER,
  prtr_TariffChangeRuleKey1 INTEGER,
  prtr_TariffChangeRuleKey2 INTEGER,
  prtr_TariffChangeRuleKey3 INTEGER,
  prtr_TariffChangeRuleKey4 INTEGER,
  prtr_TariffChangeRuleKey5 INTEGER,
  prtr_TariffChangeRuleKey6 INTEGER,
  prtr_TariffChangeRuleKey7 INTEGER,
  prtr_TariffChangeRuleKey8 INTEGER,
  prtr_TariffChangeRuleKey9 INTEGER,
  prtr_TariffChangeRuleKey10 INTEGER,
  prtr_UnitPrice {MONEY},
  prtr_Price {MONEY},
  prtr_DirectDiscount {MONEY},
  prtr_Curr INTEGER,
  prtr_CurrUnitPrice {MONEY},
  prtr_CurrPrice {MONEY},
  prtr_CurrDirectDiscount {MONEY},
  prtr_PaymentMethodKey INTEGER,
  prtr_MatSpec VARCHAR(255),
  prtr_ComboMatKey INTEGER,
  prtr_ComboMatSeries INTEGER,
  prtr_ComboMatState INTEGER NOT NULL DEFAULT 0,
  prtr_Desc VARCHAR(255),
  prtr_ODesc VARCHAR(255),
  prtr_AuxTransKind INTEGER,
  prtr_AuxHide {BOOL},
  prtr_ADRuleKey INTEGER,
  prtr_ADDivPrice {MONEY},
  prtr_ADPriceByUser {BOOL},
  prtr_ADPriceBasesUsed INTEGER,
  prtr_AdjTransKey INTEGER,
  prtr_ProformaTransKey INTEGER,
  prtr_State INTEGER NOT NULL DEFAULT 0,
  prtr_Inserter INTEGER NOT NULL,
  prtr_Confirmed {BOOL} NOT NULL DEFAULT 0,
  prtr_Confirmer INTEGER,
  prtr_SrcKey INTEGER,
  prtr_RefNum INTEGER,
  prtr_OtherNum INTEGER,
  prtr_DirectFare {MONEY},
  prtr_DirectTax {MONEY},
  prtr_CurrDirectFare {MONEY},
  prtr_CurrDirectTax {MONEY},
  prtr_Modifier INTEGER,
  CONSTRAINT "CK__ProformaTranses_TransKind" CHECK (prtr_TransKind >= 0 AND prtr_TransKind <= 3),
  CONSTRAINT "CK__ProformaTranses_NullMatKey" CHECK (prtr_MatKey IS NOT NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullMatKey" CHECK (prtr_MatKey IS NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NullAmount" CHECK (prtr_Amount IS NOT NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullAmount" CHECK (prtr_Amount IS NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NotNullMinorUnit" CHECK (prtr_MinorUnit IS NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NotNullMinorAmount" CHECK (prtr_MinorAmount IS NULL OR prtr_MinorUnit IS NOT NULL),
  CONSTRAINT "CK__ProformaTranses_NullMinorAmount" CHECK (prtr_MinorAmount IS NOT NULL OR prtr_MinorUnit IS NULL),
  CONSTRAINT "CK__ProformaTranses_NullUseMinorUnit" CHECK (prtr_UseMinorUnit IS NOT NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullUseMinorUnit" CHECK (prtr_UseMinorUnit IS NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NullUsedMinorUnit" CHECK (prtr_MinorUnit IS NOT NULL
    OR COALESCE(prtr_UseMinorUnit, 0) = 0),
  CONSTRAINT "CK__ProformaTranses_NotNullPriceOrg" CHECK (prtr_PriceOrg IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullPriceOrg" CHECK (prtr_PriceOrg IS NOT NULL OR prtr_TransKind = 1
    OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_PriceOrg" CHECK (COALESCE(prtr_PriceOrg, 0) >= 0 AND COALESCE(prtr_PriceOrg, 0) <= 2),
  CONSTRAINT "CK__ProformaTranses_NotNullPriceKind" CHECK (prtr_PriceKind IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullPriceKind" CHECK (prtr_PriceKind IS NOT NULL OR prtr_TransKind = 1
    OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullHideUnitPrice" CHECK (prtr_HideUnitPrice IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullHideUnitPrice" CHECK (prtr_HideUnitPrice IS NOT NULL OR prtr_TransKind = 1
    OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_PriceKind" CHECK (COALESCE(prtr_PriceKind, 0) >= 0
    AND COALESCE(prtr_PriceKind, 0) <= 1),
  CONSTRAINT "CK__ProformaTranses_NotNullTariffLineKey" CHECK (prtr_TariffLineKey IS NULL
    OR COALESCE(prtr_PriceOrg, 0) = 1),
  CONSTRAINT "CK__ProformaTranses_NullTariffLineKey" CHECK (prtr_TariffLineKey IS NOT NULL
    OR COALESCE(prtr_PriceOrg, 0) <> 1),
  CONSTRAINT "CK__ProformaTranses_NotNullTariffChangeRuleKeys" CHECK ((prtr_TariffChangeRuleKey1 IS NULL
    AND prtr_TariffChangeRuleKey2 IS NULL AND prtr_TariffChangeRuleKey3 IS NULL AND prtr_TariffChangeRuleKey4 IS NULL
    AND prtr_TariffChangeRuleKey5 IS NULL AND prtr_TariffChangeRuleKey6 IS NULL AND prtr_TariffChangeRuleKey7 IS NULL
    AND prtr_TariffChangeRuleKey8 IS NULL AND prtr_TariffChangeRuleKey9 IS NULL AND prtr_TariffChangeRuleKey10 IS NULL)
    OR prtr_TariffLineKey IS NOT NULL),
  CONSTRAINT "CK__ProformaTranses_NotNullUnitPrice" CHECK (prtr_UnitPrice IS NULL OR COALESCE(prtr_PriceKind, -1) = 0),
  CONSTRAINT "CK__ProformaTranses_NullUnitPrice" CHECK (prtr_UnitPrice IS NOT NULL
    OR COALESCE(prtr_PriceKind, -1) <> 0),
  CONSTRAINT "CK__ProformaTranses_NotNullPrice" CHECK (prtr_Price IS NULL OR prtr_TransKind <> 1),
  CONSTRAINT "CK__ProformaTranses_NullPrice" CHECK (prtr_Price IS NOT NULL OR prtr_TransKind = 1),
  CONSTRAINT "CK__ProformaTranses_NotNullDirectDiscount" CHECK (prtr_DirectDiscount IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullDirectDiscount" CHECK (prtr_DirectDiscount IS NOT NULL OR prtr_TransKind = 1
    OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullDirectFare" CHECK (prtr_DirectFare IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullDirectFare" CHECK (prtr_DirectFare IS NOT NULL OR prtr_TransKind = 1
    OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullDirectTax" CHECK (prtr_DirectTax IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullDirectTax" CHECK (prtr_DirectTax IS NOT NULL OR prtr_TransKind = 1
    OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullCurr" CHECK (prtr_Curr IS NULL OR prtr_TransKind <> 1),
  CONSTRAINT "CK__ProformaTranses_NotNullCurrPrice" CHECK (prtr_CurrPrice IS NULL OR prtr_Curr IS NOT NULL),
  CONSTRAINT "CK__ProformaTranses_NullCurrPrice" CHECK (prtr_CurrPrice IS NOT NULL OR prtr_Curr IS NULL),
  CONSTRAINT "CK__ProformaTranses_NotNullCurrUnitPrice" CHECK (prtr_CurrUnitPrice IS NULL
    OR (prtr_Curr IS NOT NULL AND COALESCE(prtr_PriceKind, -1) = 0)),
  CONSTRAINT "CK__ProformaTranses_NullCurrUnitPrice" CHECK (prtr_CurrUnitPrice IS NOT NULL OR prtr_Curr IS NULL
    OR COALESCE(prtr_PriceKind, -1) <> 0),
  CONSTRAINT "CK__ProformaTranses_NotNullCurrDirectDiscount" CHECK (prtr_CurrDirectDiscount IS NULL
    OR (prtr_Curr IS NOT NULL AND (prtr_TransKind = 0 OR prtr_TransKind = 3))),
  CONSTRAINT "CK__ProformaTranses_NullCurrDirectDiscount" CHECK (prtr_CurrDirectDiscount IS NOT NULL
    OR prtr_Curr IS NULL OR prtr_TransKind = 1 OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullCurrDirectFare" CHECK (prtr_CurrDirectFare IS NULL
    OR (prtr_Curr IS NOT NULL AND (prtr_TransKind = 0 OR prtr_TransKind = 3))),
  CONSTRAINT "CK__ProformaTranses_NullCurrDirectFare" CHECK (prtr_CurrDirectFare IS NOT NULL
    OR prtr_Curr IS NULL OR prtr_TransKind = 1 OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullCurrDirectTax" CHECK (prtr_CurrDirectTax IS NULL
    OR (prtr_Curr IS NOT NULL AND (prtr_TransKind = 0 OR prtr_TransKind = 3))),
  CONSTRAINT "CK__ProformaTranses_NullCurrDirectTax" CHECK (prtr_CurrDirectTax IS NOT NULL
    OR prtr_Curr IS NULL OR prtr_TransKind = 1 OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NotNullPaymentMethodKey" CHECK (prtr_PaymentMethodKey IS NULL OR prtr_TransKind = 0),
  CONSTRAINT "CK__ProformaTranses_NullPaymentMethodKey" CHECK (prtr_PaymentMethodKey IS NOT NULL OR prtr_TransKind > 0),
  CONSTRAINT "CK__ProformaTranses_NotNullComboMatKey" CHECK (prtr_ComboMatKey IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 1),
  CONSTRAINT "CK__ProformaTranses_NotNullComboMatSeries" CHECK (prtr_ComboMatSeries IS NULL
    OR prtr_ComboMatKey IS NOT NULL),
  CONSTRAINT "CK__ProformaTranses_NullComboMatSeries" CHECK (prtr_ComboMatSeries IS NOT NULL
    OR prtr_ComboMatKey IS NULL),
  CONSTRAINT "CK__ProformaTranses_ComboMatState" CHECK (prtr_ComboMatState >= 0 AND prtr_ComboMatState <= 2),
  CONSTRAINT "CK__ProformaTranses_NotNullAuxTransKind" CHECK (prtr_AuxTransKind IS NULL OR prtr_TransKind = 1),
  CONSTRAINT "CK__ProformaTranses_NullAuxTransKind" CHECK (prtr_AuxTransKind IS NOT NULL OR prtr_TransKind <> 1),
  CONSTRAINT "CK__ProformaTranses_NotNullAuxHide" CHECK (prtr_AuxHide IS NULL OR prtr_TransKind = 1),
  CONSTRAINT "CK__ProformaTranses_NullAuxHide" CHECK (prtr_AuxHide IS NOT NULL OR prtr_TransKind <> 1),
  CONSTRAINT "CK__ProformaTranses_NotNullADRuleKey" CHECK (prtr_ADRuleKey IS NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NullADRuleKey" CHECK (prtr_ADRuleKey IS NOT NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NotNullADDivPrice" CHECK (prtr_ADDivPrice IS NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NullADDivPrice" CHECK (prtr_ADDivPrice IS NOT NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NotNullADPriceByUser" CHECK (prtr_ADPriceByUser IS NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NullADPriceByUser" CHECK (prtr_ADPriceByUser IS NOT NULL OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NotNullADPriceBasesUsed" CHECK (prtr_ADPriceBasesUsed IS NULL OR prtr_TransKind = 2),
  CONSTRAINT "CK__ProformaTranses_NullADPriceBasesUsed" CHECK (prtr_ADPriceBasesUsed IS NOT NULL
    OR prtr_TransKind <> 2),
  CONSTRAINT "CK__ProformaTranses_NotNullAdjTransKey" CHECK (prtr_AdjTransKey IS NULL OR prtr_TransKind = 3),
  CONSTRAINT "CK__ProformaTranses_NullAdjTransKey" CHECK (prtr_AdjTransKey IS NOT NULL OR prtr_TransKind <> 3),
  CONSTRAINT "CK__ProformaTranses_NotNullProformaTransKey" CHECK (prtr_ProformaTransKey IS NULL OR prtr_TransKind = 0
    OR prtr_TransKind = 1),
  CONSTRAINT "CK__ProformaTranses_State" CHECK (prtr_State >= 0 AND prtr_State <= 2),
  CONSTRAINT "CK__ProformaTranses_NotNullConfirmer" CHECK (prtr_Confirmer IS NULL OR prtr_Confirmed = 1),
  CONSTRAINT "CK__ProformaTranses_NullConfirmer" CHECK (prtr_Confirmer IS NOT NULL OR prtr_Confirmed = 0),
  CONSTRAINT "CK__ProformaTranses_LinkedPriceOrg" CHECK (COALESCE(prtr_PriceOrg, 0) <> 2 OR prtr_AdjTransKey IS NOT NULL
    OR prtr_ProformaTransKey IS NOT NULL),
  CONSTRAINT "CK__ProformaTranses_NotLinkedPriceOrg" CHECK (COALESCE(prtr_PriceOrg, 0) = 2 OR prtr_AdjTransKey IS NULL),
  CONSTRAINT "FK__ProformaTranses__Proformas" FOREIGN KEY (prtr_ProformaKey) REFERENCES _Proformas (pr_Key)
    ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__ProformaTranses__Mats" FOREIGN KEY (prtr_MatKey) REFERENCES _Mats (mat_Key),
  CONSTRAINT "FK__ProformaTranses__MinorUnits" FOREIGN KEY (prtr_MinorUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__ProformaTranses__CurrUnits" FOREIGN KEY (prtr_Curr) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__ProformaTranses__AdjTranses" FOREIGN KEY (prtr_AdjTransKey) REFERENCES _ProformaTranses (prtr_Key),
  CONSTRAINT "FK__ProformaTranses__ProformaTranses" FOREIGN KEY (prtr_ProformaTransKey)
    REFERENCES _ProformaTranses (prtr_Key),
  CONSTRAINT "FK__ProformaTranses__Inserter" FOREIGN KEY (prtr_Inserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__ProformaTranses__Confirmer" FOREIGN KEY (prtr_Confirmer) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__ProformaTranses__Modifier" FOREIGN KEY (prtr_Modifier) REFERENCES _Users (u_Num))
GO
CREATE INDEX "IX__ProformaTranses_ProformaKey" ON _ProformaTranses (prtr_ProformaKey)
GO
CREATE INDEX "IX__ProformaTranses_MatKey" ON _ProformaTranses (prtr_MatKey)
GO
CREATE INDEX "IX__ProformaTranses_PaymentMethodKey" ON _ProformaTranses (prtr_PaymentMethodKey)
GO
CREATE INDEX "IX__ProformaTranses_ComboMatKey" ON _ProformaTranses (prtr_ComboMatKey)
GO
CREATE INDEX "IX__ProformaTranses_ADRuleKey" ON _ProformaTranses (prtr_ADRuleKey)
GO
CREATE INDEX "IX__ProformaTranses_AdjTransKey" ON _ProformaTranses (prtr_AdjTransKey)
GO
CREATE INDEX "IX__ProformaTranses_ProformaTransKey" ON _ProformaTranses (prtr_ProformaTransKey)
GO
-- Due dates of proforma lines; kept for the documents' exchange, read by no screen.
CREATE TABLE _ProformaTransDueDates (
  ptd_Key {IDENTITY},
  ptd_ProformaTransKey INTEGER NOT NULL,
  ptd_Amount {MONEY} NOT NULL,
  ptd_Date {DATETIME} NOT NULL,
  CONSTRAINT "FK__ProformaTransDueDates__ProformaTranses" FOREIGN KEY (ptd_ProformaTransKey)
    REFERENCES _ProformaTranses (prtr_Key) ON DELETE CASCADE ON UPDATE CASCADE)
GO
CREATE INDEX "IX__ProformaTransDueDates_ProformaTransKey" ON _ProformaTransDueDates (ptd_ProformaTransKey)
GO
-- A goods request of sale (6) or consumption (7), and a service request,
-- may name the proforma or contract line it comes from (the kinds are the
-- server's rule on the reference).
ALTER TABLE _InvPreTranses ADD COLUMN iptr_ProformaTransKey INTEGER CONSTRAINT "FK__InvPreTranses__ProformaTranses"
  REFERENCES _ProformaTranses (prtr_Key)
GO
CREATE INDEX "IX__InvPreTranses_ProformaTransKey" ON _InvPreTranses (iptr_ProformaTransKey)
GO
ALTER TABLE _SrvPreTranses ADD COLUMN srptr_ProformaTransKey INTEGER CONSTRAINT "FK__SrvPreTranses__ProformaTranses"
  REFERENCES _ProformaTranses (prtr_Key)
GO
CREATE INDEX "IX__SrvPreTranses_ProformaTransKey" ON _SrvPreTranses (srptr_ProformaTransKey)
GO
