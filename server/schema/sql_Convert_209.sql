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
