-- Version 407: cost documents and contracts, sales debtor accounts and payroll voucher patterns (their tables come with their modules).
-- Event kinds whose events also act on the salaries of the months after
-- their date.
ALTER TABLE _WTransKinds ADD COLUMN trk_IsContract {BOOL} NOT NULL DEFAULT 0
GO
-- Wage-event voucher patterns: as the salary ones, for the events of one
-- event kind, whose fields alone their lines name.
CREATE TABLE _WTransFinPats (
  trfp_Key {IDENTITY},
  trfp_TransKindKey INTEGER NOT NULL,
  trfp_Code INTEGER NOT NULL,
  trfp_Name VARCHAR(255) NOT NULL,
  trfp_OName VARCHAR(255),
  trfp_PrgSrc {TEXT},
  trfp_PrgZex {BLOB},
  trfp_PrgSymbols {TEXT},
  trfp_PrgDateTime {DATETIME},
  trfp_PrgInserter INTEGER,
  trfp_PrgModifyDateTime {DATETIME},
  trfp_PrgModifier INTEGER,
  trfp_Note {TEXT},
  CONSTRAINT "FK__WTransFinPats__WTransKinds" FOREIGN KEY (trfp_TransKindKey) REFERENCES _WTransKinds (trk_Key),
  CONSTRAINT "FK__WTransFinPats__PrgInserter" FOREIGN KEY (trfp_PrgInserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WTransFinPats__PrgModifier" FOREIGN KEY (trfp_PrgModifier) REFERENCES _Users (u_Num))
GO
CREATE UNIQUE INDEX "IX__WTransFinPats_Code" ON _WTransFinPats (trfp_Code)
GO
-- A pattern keeps its event kind.
--#if sqlite
CREATE TRIGGER upd_WTransFinPats_Kind BEFORE UPDATE OF trfp_TransKindKey ON _WTransFinPats FOR EACH ROW
WHEN NEW.trfp_TransKindKey <> OLD.trfp_TransKindKey
BEGIN SELECT RAISE(ABORT, '_WTFPLTransKindKeyReadOnly'); END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WTransFinPats_Kind() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.trfp_TransKindKey <> OLD.trfp_TransKindKey THEN
    RAISE EXCEPTION '_WTFPLTransKindKeyReadOnly';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WTransFinPats_Kind BEFORE UPDATE ON _WTransFinPats
FOR EACH ROW EXECUTE FUNCTION trg_WTransFinPats_Kind()
GO
--#endif
CREATE TABLE _WTransFinPatLines (
  trfpl_Key {IDENTITY},
  trfpl_Order INTEGER NOT NULL DEFAULT 0,
  trfpl_ContentType INTEGER NOT NULL,
  trfpl_ContentFieldKey INTEGER,
  trfpl_ContentVar INTEGER,
  trfpl_CurrContentType INTEGER NOT NULL DEFAULT 0,
  trfpl_CurrContentFieldKey INTEGER,
  trfpl_CurrContentVar INTEGER,
  trfpl_CurrVarUnit INTEGER,
  trfpl_AmntContentType INTEGER NOT NULL DEFAULT 0,
  trfpl_AmntContentFieldKey INTEGER,
  trfpl_AmntContentVar INTEGER,
  trfpl_AmntVarUnit INTEGER,
  trfpl_IsCredit {BOOL} NOT NULL,
  trfpl_TransWageKind INTEGER NOT NULL DEFAULT 0,
  trfpl_TotalState INTEGER NOT NULL DEFAULT 0,
  trfpl_AccKey INTEGER,
  trfpl_Det1Key INTEGER,
  trfpl_Det2Key INTEGER,
  trfpl_Det3Key INTEGER,
  trfpl_Det4Key INTEGER,
  trfpl_Det5Key INTEGER,
  trfpl_AccSrc INTEGER NOT NULL DEFAULT 0,
  trfpl_AccFixFieldKey INTEGER,
  trfpl_AccCodePattern VARCHAR(255),
  trfpl_Det1Src INTEGER NOT NULL DEFAULT 0,
  trfpl_Det1FixFieldKey INTEGER,
  trfpl_Det1CodePattern VARCHAR(255),
  trfpl_Det2Src INTEGER NOT NULL DEFAULT 0,
  trfpl_Det2FixFieldKey INTEGER,
  trfpl_Det2CodePattern VARCHAR(255),
  trfpl_Det3Src INTEGER NOT NULL DEFAULT 0,
  trfpl_Det3FixFieldKey INTEGER,
  trfpl_Det3CodePattern VARCHAR(255),
  trfpl_Det4Src INTEGER NOT NULL DEFAULT 0,
  trfpl_Det4FixFieldKey INTEGER,
  trfpl_Det4CodePattern VARCHAR(255),
  trfpl_Det5Src INTEGER NOT NULL DEFAULT 0,
  trfpl_Det5FixFieldKey INTEGER,
  trfpl_Det5CodePattern VARCHAR(255),
  trfpl_UseStaffDet {BOOL} NOT NULL DEFAULT 0,
  trfpl_StaffDetNum INTEGER NOT NULL,
  trfpl_ErrorOnNoStaffDet {BOOL} NOT NULL DEFAULT 0,
  trfpl_UseEnum1 INTEGER NOT NULL DEFAULT 0,
  trfpl_Enum1FixFieldKey INTEGER,
  trfpl_Enum1WRFieldKey INTEGER,
  trfpl_Enum1TRFieldKey INTEGER,
  trfpl_UseEnum1Acc {BOOL} NOT NULL DEFAULT 0,
  trfpl_ErrorOnNoEnum1Acc {BOOL} NOT NULL DEFAULT 0,
  trfpl_UseEnum1Det {BOOL} NOT NULL DEFAULT 0,
  trfpl_Enum1DetNum INTEGER NOT NULL,
  trfpl_ErrorOnNoEnum1Det {BOOL} NOT NULL DEFAULT 0,
  trfpl_UseEnum2 INTEGER NOT NULL DEFAULT 0,
  trfpl_Enum2FixFieldKey INTEGER,
  trfpl_Enum2WRFieldKey INTEGER,
  trfpl_Enum2TRFieldKey INTEGER,
  trfpl_UseEnum2Acc {BOOL} NOT NULL DEFAULT 0,
  trfpl_ErrorOnNoEnum2Acc {BOOL} NOT NULL DEFAULT 0,
  trfpl_UseEnum2Det {BOOL} NOT NULL DEFAULT 0,
  trfpl_Enum2DetNum INTEGER NOT NULL,
  trfpl_ErrorOnNoEnum2Det {BOOL} NOT NULL DEFAULT 0,
  trfpl_TransDesc VARCHAR(255),
  trfpl_FinPatKey INTEGER NOT NULL,
  CONSTRAINT "CK__WTransFinPatLines_ContentType" CHECK (trfpl_ContentType BETWEEN 1 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_ContentVar" CHECK (trfpl_ContentVar BETWEEN 0 AND 259),
  CONSTRAINT "CK__WTransFinPatLines_NullContentFieldKey" CHECK ((trfpl_ContentType = 1) OR (trfpl_ContentFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullContentVar" CHECK ((trfpl_ContentType = 2) OR (trfpl_ContentVar IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullContentFieldKey" CHECK (NOT (trfpl_ContentType = 1) OR (trfpl_ContentFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullContentVar" CHECK (NOT (trfpl_ContentType = 2) OR (trfpl_ContentVar IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_CurrContentType" CHECK (trfpl_CurrContentType BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_CurrContentVar" CHECK (trfpl_CurrContentVar BETWEEN 0 AND 259),
  CONSTRAINT "CK__WTransFinPatLines_NullCurrContentFieldKey" CHECK ((trfpl_CurrContentType = 1) OR (trfpl_CurrContentFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullCurrContentVar" CHECK ((trfpl_CurrContentType = 2) OR (trfpl_CurrContentVar IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullCurrVarUnit" CHECK ((trfpl_CurrContentType = 2) OR (trfpl_CurrVarUnit IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullCurrContentFieldKey" CHECK (NOT (trfpl_CurrContentType = 1) OR (trfpl_CurrContentFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullCurrContentVar" CHECK (NOT (trfpl_CurrContentType = 2) OR (trfpl_CurrContentVar IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullCurrVarUnit" CHECK (NOT (trfpl_CurrContentType = 2) OR (trfpl_CurrVarUnit IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_AmntContentType" CHECK (trfpl_AmntContentType BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_AmntContentVar" CHECK (trfpl_AmntContentVar BETWEEN 0 AND 259),
  CONSTRAINT "CK__WTransFinPatLines_NullAmntContentFieldKey" CHECK ((trfpl_AmntContentType = 1) OR (trfpl_AmntContentFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullAmntContentVar" CHECK ((trfpl_AmntContentType = 2) OR (trfpl_AmntContentVar IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullAmntVarUnit" CHECK ((trfpl_AmntContentType = 2) OR (trfpl_AmntVarUnit IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullAmntContentFieldKey" CHECK (NOT (trfpl_AmntContentType = 1) OR (trfpl_AmntContentFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullAmntContentVar" CHECK (NOT (trfpl_AmntContentType = 2) OR (trfpl_AmntContentVar IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullAmntVarUnit" CHECK (NOT (trfpl_AmntContentType = 2) OR (trfpl_AmntVarUnit IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_TransWageKind" CHECK (trfpl_TransWageKind BETWEEN 0 AND 15),
  CONSTRAINT "CK__WTransFinPatLines_TotalState" CHECK (trfpl_TotalState BETWEEN 0 AND 3),
  CONSTRAINT "CK__WTransFinPatLines_SubTotalEnum" CHECK ((trfpl_TotalState <> 2) OR (trfpl_UseEnum1 <> 0) OR (trfpl_UseEnum2 <> 0)),
  CONSTRAINT "CK__WTransFinPatLines_AccSrc" CHECK (trfpl_AccSrc BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_PatternAccSrc" CHECK ((trfpl_AccSrc = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_NullAccFixFieldKey" CHECK ((trfpl_AccSrc = 2) OR (trfpl_AccFixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullAccCodePattern" CHECK ((trfpl_AccSrc <> 0) OR (trfpl_AccCodePattern IS NULL) OR (trfpl_AccCodePattern = '')),
  CONSTRAINT "CK__WTransFinPatLines_NotNullAccFixFieldKey" CHECK ((trfpl_AccSrc <> 2) OR (trfpl_AccFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullAccCodePattern" CHECK ((trfpl_AccSrc = 0) OR ((trfpl_AccCodePattern IS NOT NULL) AND (trfpl_AccCodePattern <> ''))),
  CONSTRAINT "CK__WTransFinPatLines_Det1Src" CHECK (trfpl_Det1Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_PatternDet1Src" CHECK ((trfpl_Det1Src = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_NullDet1FixFieldKey" CHECK ((trfpl_Det1Src = 2) OR (trfpl_Det1FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullDet1CodePattern" CHECK ((trfpl_Det1Src <> 0) OR (trfpl_Det1CodePattern IS NULL) OR (trfpl_Det1CodePattern = '')),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet1FixFieldKey" CHECK ((trfpl_Det1Src <> 2) OR (trfpl_Det1FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet1CodePattern" CHECK ((trfpl_Det1Src = 0) OR ((trfpl_Det1CodePattern IS NOT NULL) AND (trfpl_Det1CodePattern <> ''))),
  CONSTRAINT "CK__WTransFinPatLines_Det2Src" CHECK (trfpl_Det2Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_PatternDet2Src" CHECK ((trfpl_Det2Src = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_NullDet2FixFieldKey" CHECK ((trfpl_Det2Src = 2) OR (trfpl_Det2FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullDet2CodePattern" CHECK ((trfpl_Det2Src <> 0) OR (trfpl_Det2CodePattern IS NULL) OR (trfpl_Det2CodePattern = '')),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet2FixFieldKey" CHECK ((trfpl_Det2Src <> 2) OR (trfpl_Det2FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet2CodePattern" CHECK ((trfpl_Det2Src = 0) OR ((trfpl_Det2CodePattern IS NOT NULL) AND (trfpl_Det2CodePattern <> ''))),
  CONSTRAINT "CK__WTransFinPatLines_Det3Src" CHECK (trfpl_Det3Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_PatternDet3Src" CHECK ((trfpl_Det3Src = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_NullDet3FixFieldKey" CHECK ((trfpl_Det3Src = 2) OR (trfpl_Det3FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullDet3CodePattern" CHECK ((trfpl_Det3Src <> 0) OR (trfpl_Det3CodePattern IS NULL) OR (trfpl_Det3CodePattern = '')),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet3FixFieldKey" CHECK ((trfpl_Det3Src <> 2) OR (trfpl_Det3FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet3CodePattern" CHECK ((trfpl_Det3Src = 0) OR ((trfpl_Det3CodePattern IS NOT NULL) AND (trfpl_Det3CodePattern <> ''))),
  CONSTRAINT "CK__WTransFinPatLines_Det4Src" CHECK (trfpl_Det4Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_PatternDet4Src" CHECK ((trfpl_Det4Src = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_NullDet4FixFieldKey" CHECK ((trfpl_Det4Src = 2) OR (trfpl_Det4FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullDet4CodePattern" CHECK ((trfpl_Det4Src <> 0) OR (trfpl_Det4CodePattern IS NULL) OR (trfpl_Det4CodePattern = '')),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet4FixFieldKey" CHECK ((trfpl_Det4Src <> 2) OR (trfpl_Det4FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet4CodePattern" CHECK ((trfpl_Det4Src = 0) OR ((trfpl_Det4CodePattern IS NOT NULL) AND (trfpl_Det4CodePattern <> ''))),
  CONSTRAINT "CK__WTransFinPatLines_Det5Src" CHECK (trfpl_Det5Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WTransFinPatLines_PatternDet5Src" CHECK ((trfpl_Det5Src = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_NullDet5FixFieldKey" CHECK ((trfpl_Det5Src = 2) OR (trfpl_Det5FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullDet5CodePattern" CHECK ((trfpl_Det5Src <> 0) OR (trfpl_Det5CodePattern IS NULL) OR (trfpl_Det5CodePattern = '')),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet5FixFieldKey" CHECK ((trfpl_Det5Src <> 2) OR (trfpl_Det5FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullDet5CodePattern" CHECK ((trfpl_Det5Src = 0) OR ((trfpl_Det5CodePattern IS NOT NULL) AND (trfpl_Det5CodePattern <> ''))),
  CONSTRAINT "CK__WTransFinPatLines_UseStaffDetNonDetail" CHECK ((trfpl_UseStaffDet = 0) OR (trfpl_TotalState IN (0, 3))),
  CONSTRAINT "CK__WTransFinPatLines_StaffDetNum" CHECK (trfpl_StaffDetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum1" CHECK (trfpl_UseEnum1 BETWEEN 0 AND 3),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum1InTotal" CHECK ((trfpl_UseEnum1 = 0) OR (trfpl_TotalState <> 1)),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum1InSubTotalStaff" CHECK ((trfpl_UseEnum1 <> 3) OR (trfpl_TotalState <> 3)),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum1Acc" CHECK ((trfpl_UseEnum1Acc = 0) OR (trfpl_UseEnum1 <> 0)),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum1Det" CHECK ((trfpl_UseEnum1Det = 0) OR (trfpl_UseEnum1 <> 0)),
  CONSTRAINT "CK__WTransFinPatLines_NullEnum1FixFieldKey" CHECK ((trfpl_UseEnum1 = 1) OR (trfpl_Enum1FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullEnum1WRFieldKey" CHECK ((trfpl_UseEnum1 = 2) OR (trfpl_Enum1WRFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullEnum1TRFieldKey" CHECK ((trfpl_UseEnum1 = 3) OR (trfpl_Enum1TRFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullEnum1FixFieldKey" CHECK (NOT (trfpl_UseEnum1 = 1) OR (trfpl_Enum1FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullEnum1WRFieldKey" CHECK (NOT (trfpl_UseEnum1 = 2) OR (trfpl_Enum1WRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullEnum1TRFieldKey" CHECK (NOT (trfpl_UseEnum1 = 3) OR (trfpl_Enum1TRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_Enum1DetNum" CHECK (trfpl_Enum1DetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum2" CHECK (trfpl_UseEnum2 BETWEEN 0 AND 3),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum2InTotal" CHECK ((trfpl_UseEnum2 = 0) OR (trfpl_TotalState <> 1)),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum2InSubTotalStaff" CHECK ((trfpl_UseEnum2 <> 3) OR (trfpl_TotalState <> 3)),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum2Acc" CHECK ((trfpl_UseEnum2Acc = 0) OR (trfpl_UseEnum2 <> 0)),
  CONSTRAINT "CK__WTransFinPatLines_UseEnum2Det" CHECK ((trfpl_UseEnum2Det = 0) OR (trfpl_UseEnum2 <> 0)),
  CONSTRAINT "CK__WTransFinPatLines_NullEnum2FixFieldKey" CHECK ((trfpl_UseEnum2 = 1) OR (trfpl_Enum2FixFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullEnum2WRFieldKey" CHECK ((trfpl_UseEnum2 = 2) OR (trfpl_Enum2WRFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NullEnum2TRFieldKey" CHECK ((trfpl_UseEnum2 = 3) OR (trfpl_Enum2TRFieldKey IS NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullEnum2FixFieldKey" CHECK (NOT (trfpl_UseEnum2 = 1) OR (trfpl_Enum2FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullEnum2WRFieldKey" CHECK (NOT (trfpl_UseEnum2 = 2) OR (trfpl_Enum2WRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_NotNullEnum2RRFieldKey" CHECK (NOT (trfpl_UseEnum2 = 3) OR (trfpl_Enum2TRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransFinPatLines_Enum2DetNum" CHECK (trfpl_Enum2DetNum BETWEEN 1 AND 5),
  CONSTRAINT "FK__WTransFinPatLines__WTransFinPats" FOREIGN KEY (trfpl_FinPatKey) REFERENCES _WTransFinPats (trfp_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__WTransFinPatLines__ContentTransDef" FOREIGN KEY (trfpl_ContentFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WTransFinPatLines__CurrContentTransDef" FOREIGN KEY (trfpl_CurrContentFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WTransFinPatLines__CurrUnits" FOREIGN KEY (trfpl_CurrVarUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__WTransFinPatLines__AmntContentTransDef" FOREIGN KEY (trfpl_AmntContentFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Units" FOREIGN KEY (trfpl_AmntVarUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__WTransFinPatLines__Accs" FOREIGN KEY (trfpl_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__WTransFinPatLines__Dets1" FOREIGN KEY (trfpl_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WTransFinPatLines__Dets2" FOREIGN KEY (trfpl_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WTransFinPatLines__Dets3" FOREIGN KEY (trfpl_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WTransFinPatLines__Dets4" FOREIGN KEY (trfpl_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WTransFinPatLines__Dets5" FOREIGN KEY (trfpl_Det5Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WTransFinPatLines__AccFixDef" FOREIGN KEY (trfpl_AccFixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Det1FixDef" FOREIGN KEY (trfpl_Det1FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Det2FixDef" FOREIGN KEY (trfpl_Det2FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Det3FixDef" FOREIGN KEY (trfpl_Det3FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Det4FixDef" FOREIGN KEY (trfpl_Det4FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Det5FixDef" FOREIGN KEY (trfpl_Det5FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Enum1FixDef" FOREIGN KEY (trfpl_Enum1FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Enum1WRDef" FOREIGN KEY (trfpl_Enum1WRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Enum1TransDef" FOREIGN KEY (trfpl_Enum1TRFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Enum2FixDef" FOREIGN KEY (trfpl_Enum2FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Enum2WRDef" FOREIGN KEY (trfpl_Enum2WRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WTransFinPatLines__Enum2TransDef" FOREIGN KEY (trfpl_Enum2TRFieldKey) REFERENCES _WTransDef (trd_Key))
GO
CREATE INDEX "IX__WTransFinPatLines_FinPatOrder" ON _WTransFinPatLines (trfpl_FinPatKey, trfpl_Order)
GO
/*
  As the salary lines; every event field a line names is of the pattern's
  event kind.
*/
--#if sqlite
CREATE TRIGGER ins_WTransFinPatLines_Checks BEFORE INSERT ON _WTransFinPatLines FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_WTFPLContentFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_ContentFieldKey AND NOT (trd_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WTFPLCurrContentFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_CurrContentFieldKey AND NOT (trd_DataType = 1));
  SELECT RAISE(ABORT, '_WTFPLAmntContentFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_AmntContentFieldKey AND NOT (trd_DataType = 2));
  SELECT RAISE(ABORT, '_WTFPLAccFixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_AccFixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet1FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det1FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet2FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det2FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet3FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det3FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet4FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det4FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet5FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det5FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLEnum1FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Enum1FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum1WRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.trfpl_Enum1WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum1TRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_Enum1TRFieldKey AND NOT (trd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum2FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Enum2FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum2WRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.trfpl_Enum2WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum2TRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_Enum2TRFieldKey AND NOT (trd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLContentFieldTransKindMismatch') WHERE EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_ContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLCurrContentFieldTransKindMismatch') WHERE EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_CurrContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLAmntContentFieldTransKindMismatch') WHERE EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_AmntContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLEnum1TRFieldTransKindMismatch') WHERE EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_Enum1TRFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLEnum2TRFieldTransKindMismatch') WHERE EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_Enum2TRFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
END
GO
CREATE TRIGGER ins_WTransFinPatLines_Order AFTER INSERT ON _WTransFinPatLines FOR EACH ROW
WHEN NEW.trfpl_Order = 0
BEGIN UPDATE _WTransFinPatLines SET trfpl_Order = NEW.trfpl_Key WHERE trfpl_Key = NEW.trfpl_Key; END
GO
CREATE TRIGGER upd_WTransFinPatLines_Checks BEFORE UPDATE ON _WTransFinPatLines FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_WTFPLContentFieldDataTypeError') WHERE (NEW.trfpl_ContentFieldKey IS NOT OLD.trfpl_ContentFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_ContentFieldKey AND NOT (trd_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WTFPLCurrContentFieldDataTypeError') WHERE (NEW.trfpl_CurrContentFieldKey IS NOT OLD.trfpl_CurrContentFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_CurrContentFieldKey AND NOT (trd_DataType = 1));
  SELECT RAISE(ABORT, '_WTFPLAmntContentFieldDataTypeError') WHERE (NEW.trfpl_AmntContentFieldKey IS NOT OLD.trfpl_AmntContentFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_AmntContentFieldKey AND NOT (trd_DataType = 2));
  SELECT RAISE(ABORT, '_WTFPLAccFixFieldDataTypeError') WHERE (NEW.trfpl_AccFixFieldKey IS NOT OLD.trfpl_AccFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_AccFixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet1FixFieldDataTypeError') WHERE (NEW.trfpl_Det1FixFieldKey IS NOT OLD.trfpl_Det1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det1FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet2FixFieldDataTypeError') WHERE (NEW.trfpl_Det2FixFieldKey IS NOT OLD.trfpl_Det2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det2FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet3FixFieldDataTypeError') WHERE (NEW.trfpl_Det3FixFieldKey IS NOT OLD.trfpl_Det3FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det3FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet4FixFieldDataTypeError') WHERE (NEW.trfpl_Det4FixFieldKey IS NOT OLD.trfpl_Det4FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det4FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLDet5FixFieldDataTypeError') WHERE (NEW.trfpl_Det5FixFieldKey IS NOT OLD.trfpl_Det5FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det5FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WTFPLEnum1FixFieldDataTypeError') WHERE (NEW.trfpl_Enum1FixFieldKey IS NOT OLD.trfpl_Enum1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Enum1FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum1WRFieldDataTypeError') WHERE (NEW.trfpl_Enum1WRFieldKey IS NOT OLD.trfpl_Enum1WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.trfpl_Enum1WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum1TRFieldDataTypeError') WHERE (NEW.trfpl_Enum1TRFieldKey IS NOT OLD.trfpl_Enum1TRFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_Enum1TRFieldKey AND NOT (trd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum2FixFieldDataTypeError') WHERE (NEW.trfpl_Enum2FixFieldKey IS NOT OLD.trfpl_Enum2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Enum2FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum2WRFieldDataTypeError') WHERE (NEW.trfpl_Enum2WRFieldKey IS NOT OLD.trfpl_Enum2WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.trfpl_Enum2WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLEnum2TRFieldDataTypeError') WHERE (NEW.trfpl_Enum2TRFieldKey IS NOT OLD.trfpl_Enum2TRFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_Enum2TRFieldKey AND NOT (trd_DataType = 6));
  SELECT RAISE(ABORT, '_WTFPLContentFieldTransKindMismatch') WHERE (NEW.trfpl_ContentFieldKey IS NOT OLD.trfpl_ContentFieldKey OR NEW.trfpl_FinPatKey IS NOT OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_ContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLCurrContentFieldTransKindMismatch') WHERE (NEW.trfpl_CurrContentFieldKey IS NOT OLD.trfpl_CurrContentFieldKey OR NEW.trfpl_FinPatKey IS NOT OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_CurrContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLAmntContentFieldTransKindMismatch') WHERE (NEW.trfpl_AmntContentFieldKey IS NOT OLD.trfpl_AmntContentFieldKey OR NEW.trfpl_FinPatKey IS NOT OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_AmntContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLEnum1TRFieldTransKindMismatch') WHERE (NEW.trfpl_Enum1TRFieldKey IS NOT OLD.trfpl_Enum1TRFieldKey OR NEW.trfpl_FinPatKey IS NOT OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_Enum1TRFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
  SELECT RAISE(ABORT, '_WTFPLEnum2TRFieldTransKindMismatch') WHERE (NEW.trfpl_Enum2TRFieldKey IS NOT OLD.trfpl_Enum2TRFieldKey OR NEW.trfpl_FinPatKey IS NOT OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_Enum2TRFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey);
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WTransFinPatLines_Checks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF (TG_OP = 'INSERT' OR NEW.trfpl_ContentFieldKey IS DISTINCT FROM OLD.trfpl_ContentFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_ContentFieldKey AND NOT (trd_DataType IN (0, 3, 4, 5))) THEN
    RAISE EXCEPTION '_WTFPLContentFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_CurrContentFieldKey IS DISTINCT FROM OLD.trfpl_CurrContentFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_CurrContentFieldKey AND NOT (trd_DataType = 1)) THEN
    RAISE EXCEPTION '_WTFPLCurrContentFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_AmntContentFieldKey IS DISTINCT FROM OLD.trfpl_AmntContentFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_AmntContentFieldKey AND NOT (trd_DataType = 2)) THEN
    RAISE EXCEPTION '_WTFPLAmntContentFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_AccFixFieldKey IS DISTINCT FROM OLD.trfpl_AccFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_AccFixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WTFPLAccFixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Det1FixFieldKey IS DISTINCT FROM OLD.trfpl_Det1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det1FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WTFPLDet1FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Det2FixFieldKey IS DISTINCT FROM OLD.trfpl_Det2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det2FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WTFPLDet2FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Det3FixFieldKey IS DISTINCT FROM OLD.trfpl_Det3FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det3FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WTFPLDet3FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Det4FixFieldKey IS DISTINCT FROM OLD.trfpl_Det4FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det4FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WTFPLDet4FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Det5FixFieldKey IS DISTINCT FROM OLD.trfpl_Det5FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Det5FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WTFPLDet5FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum1FixFieldKey IS DISTINCT FROM OLD.trfpl_Enum1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Enum1FixFieldKey AND NOT (fd_DataType = 6)) THEN
    RAISE EXCEPTION '_WTFPLEnum1FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum1WRFieldKey IS DISTINCT FROM OLD.trfpl_Enum1WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.trfpl_Enum1WRFieldKey AND NOT (wrd_DataType = 6)) THEN
    RAISE EXCEPTION '_WTFPLEnum1WRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum1TRFieldKey IS DISTINCT FROM OLD.trfpl_Enum1TRFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_Enum1TRFieldKey AND NOT (trd_DataType = 6)) THEN
    RAISE EXCEPTION '_WTFPLEnum1TRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum2FixFieldKey IS DISTINCT FROM OLD.trfpl_Enum2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.trfpl_Enum2FixFieldKey AND NOT (fd_DataType = 6)) THEN
    RAISE EXCEPTION '_WTFPLEnum2FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum2WRFieldKey IS DISTINCT FROM OLD.trfpl_Enum2WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.trfpl_Enum2WRFieldKey AND NOT (wrd_DataType = 6)) THEN
    RAISE EXCEPTION '_WTFPLEnum2WRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum2TRFieldKey IS DISTINCT FROM OLD.trfpl_Enum2TRFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.trfpl_Enum2TRFieldKey AND NOT (trd_DataType = 6)) THEN
    RAISE EXCEPTION '_WTFPLEnum2TRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_ContentFieldKey IS DISTINCT FROM OLD.trfpl_ContentFieldKey OR NEW.trfpl_FinPatKey IS DISTINCT FROM OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_ContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey) THEN
    RAISE EXCEPTION '_WTFPLContentFieldTransKindMismatch';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_CurrContentFieldKey IS DISTINCT FROM OLD.trfpl_CurrContentFieldKey OR NEW.trfpl_FinPatKey IS DISTINCT FROM OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_CurrContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey) THEN
    RAISE EXCEPTION '_WTFPLCurrContentFieldTransKindMismatch';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_AmntContentFieldKey IS DISTINCT FROM OLD.trfpl_AmntContentFieldKey OR NEW.trfpl_FinPatKey IS DISTINCT FROM OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_AmntContentFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey) THEN
    RAISE EXCEPTION '_WTFPLAmntContentFieldTransKindMismatch';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum1TRFieldKey IS DISTINCT FROM OLD.trfpl_Enum1TRFieldKey OR NEW.trfpl_FinPatKey IS DISTINCT FROM OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_Enum1TRFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey) THEN
    RAISE EXCEPTION '_WTFPLEnum1TRFieldTransKindMismatch';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.trfpl_Enum2TRFieldKey IS DISTINCT FROM OLD.trfpl_Enum2TRFieldKey OR NEW.trfpl_FinPatKey IS DISTINCT FROM OLD.trfpl_FinPatKey) AND EXISTS (SELECT 1 FROM _WTransDef, _WTransFinPats WHERE trd_Key = NEW.trfpl_Enum2TRFieldKey AND trfp_Key = NEW.trfpl_FinPatKey AND trd_TransKindKey <> trfp_TransKindKey) THEN
    RAISE EXCEPTION '_WTFPLEnum2TRFieldTransKindMismatch';
  END IF;
  IF TG_OP = 'INSERT' AND NEW.trfpl_Order = 0 THEN
    NEW.trfpl_Order := NEW.trfpl_Key;
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WTransFinPatLines_Checks BEFORE INSERT OR UPDATE ON _WTransFinPatLines
FOR EACH ROW EXECUTE FUNCTION trg_WTransFinPatLines_Checks()
GO
--#endif
/*
  A field definition keeps a data type that every voucher pattern line
  naming it can use.
*/
--#if sqlite
CREATE TRIGGER upd_WFixDef_PatLineTypes BEFORE UPDATE OF fd_DataType ON _WFixDef FOR EACH ROW
WHEN NEW.fd_DataType <> OLD.fd_DataType
BEGIN
  SELECT RAISE(ABORT, '_WFPLContentFixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_ContentFixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLCurrContentFixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType = 1) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_CurrContentFixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLAmntContentFixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType = 2) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AmntContentFixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLAccFixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AccFixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLDet1FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det1FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLDet2FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det2FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLDet3FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det3FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLDet4FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det4FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLDet5FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det5FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLEnum1FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum1FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WFPLEnum2FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum2FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLAccFixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_AccFixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLDet1FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det1FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLDet2FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det2FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLDet3FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det3FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLDet4FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det4FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLDet5FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det5FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLEnum1FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum1FixFieldKey = NEW.fd_Key);
  SELECT RAISE(ABORT, '_WTFPLEnum2FixFieldDataTypeError_R') WHERE NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum2FixFieldKey = NEW.fd_Key);
END
GO
CREATE TRIGGER upd_WWRDef_PatLineTypes BEFORE UPDATE OF wrd_DataType ON _WWRDef FOR EACH ROW
WHEN NEW.wrd_DataType <> OLD.wrd_DataType
BEGIN
  SELECT RAISE(ABORT, '_WFPLContentWRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_ContentWRFieldKey = NEW.wrd_Key);
  SELECT RAISE(ABORT, '_WFPLCurrContentWRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType = 1) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_CurrContentWRFieldKey = NEW.wrd_Key);
  SELECT RAISE(ABORT, '_WFPLAmntContentWRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType = 2) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AmntContentWRFieldKey = NEW.wrd_Key);
  SELECT RAISE(ABORT, '_WFPLEnum1WRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum1WRFieldKey = NEW.wrd_Key);
  SELECT RAISE(ABORT, '_WFPLEnum2WRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum2WRFieldKey = NEW.wrd_Key);
  SELECT RAISE(ABORT, '_WTFPLEnum1WRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum1WRFieldKey = NEW.wrd_Key);
  SELECT RAISE(ABORT, '_WTFPLEnum2WRFieldDataTypeError_R') WHERE NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum2WRFieldKey = NEW.wrd_Key);
END
GO
CREATE TRIGGER upd_WMainDef_PatLineTypes BEFORE UPDATE OF md_DataType ON _WMainDef FOR EACH ROW
WHEN NEW.md_DataType <> OLD.md_DataType
BEGIN
  SELECT RAISE(ABORT, '_WFPLContentMainFieldDataTypeError_R') WHERE NOT (NEW.md_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_ContentMainFieldKey = NEW.md_Key);
  SELECT RAISE(ABORT, '_WFPLCurrContentMainFieldDataTypeError_R') WHERE NOT (NEW.md_DataType = 1) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_CurrContentMainFieldKey = NEW.md_Key);
  SELECT RAISE(ABORT, '_WFPLAmntContentMainFieldDataTypeError_R') WHERE NOT (NEW.md_DataType = 2) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AmntContentMainFieldKey = NEW.md_Key);
  SELECT RAISE(ABORT, '_WFPLEnum1MainFieldDataTypeError_R') WHERE NOT (NEW.md_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum1MainFieldKey = NEW.md_Key);
  SELECT RAISE(ABORT, '_WFPLEnum2MainFieldDataTypeError_R') WHERE NOT (NEW.md_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum2MainFieldKey = NEW.md_Key);
END
GO
CREATE TRIGGER upd_WTransDef_PatLineTypes BEFORE UPDATE OF trd_DataType ON _WTransDef FOR EACH ROW
WHEN NEW.trd_DataType <> OLD.trd_DataType
BEGIN
  SELECT RAISE(ABORT, '_WFPLDTREnumFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_DTREnumFieldKey = NEW.trd_Key);
  SELECT RAISE(ABORT, '_WFPLDTRValueFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType IN (0, 1, 2, 3, 4, 5, 13)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_DTRValueFieldKey = NEW.trd_Key);
  SELECT RAISE(ABORT, '_WTFPLContentFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_ContentFieldKey = NEW.trd_Key);
  SELECT RAISE(ABORT, '_WTFPLCurrContentFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType = 1) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_CurrContentFieldKey = NEW.trd_Key);
  SELECT RAISE(ABORT, '_WTFPLAmntContentFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType = 2) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_AmntContentFieldKey = NEW.trd_Key);
  SELECT RAISE(ABORT, '_WTFPLEnum1TRFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum1TRFieldKey = NEW.trd_Key);
  SELECT RAISE(ABORT, '_WTFPLEnum2TRFieldDataTypeError_R') WHERE NOT (NEW.trd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum2TRFieldKey = NEW.trd_Key);
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WFixDef_PatLineTypes() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.fd_DataType = OLD.fd_DataType THEN
    RETURN NEW;
  END IF;
  IF NOT (NEW.fd_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_ContentFixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLContentFixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType = 1) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_CurrContentFixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLCurrContentFixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType = 2) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AmntContentFixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLAmntContentFixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AccFixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLAccFixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det1FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLDet1FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det2FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLDet2FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det3FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLDet3FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det4FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLDet4FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Det5FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLDet5FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum1FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLEnum1FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum2FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WFPLEnum2FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_AccFixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLAccFixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det1FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLDet1FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det2FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLDet2FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det3FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLDet3FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det4FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLDet4FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType <= 5) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Det5FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLDet5FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum1FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLEnum1FixFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.fd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum2FixFieldKey = NEW.fd_Key) THEN
    RAISE EXCEPTION '_WTFPLEnum2FixFieldDataTypeError_R';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WFixDef_PatLineTypes BEFORE UPDATE ON _WFixDef
FOR EACH ROW EXECUTE FUNCTION trg_WFixDef_PatLineTypes()
GO
CREATE OR REPLACE FUNCTION trg_WWRDef_PatLineTypes() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.wrd_DataType = OLD.wrd_DataType THEN
    RETURN NEW;
  END IF;
  IF NOT (NEW.wrd_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_ContentWRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WFPLContentWRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.wrd_DataType = 1) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_CurrContentWRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WFPLCurrContentWRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.wrd_DataType = 2) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AmntContentWRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WFPLAmntContentWRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum1WRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WFPLEnum1WRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum2WRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WFPLEnum2WRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum1WRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WTFPLEnum1WRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.wrd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum2WRFieldKey = NEW.wrd_Key) THEN
    RAISE EXCEPTION '_WTFPLEnum2WRFieldDataTypeError_R';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WWRDef_PatLineTypes BEFORE UPDATE ON _WWRDef
FOR EACH ROW EXECUTE FUNCTION trg_WWRDef_PatLineTypes()
GO
CREATE OR REPLACE FUNCTION trg_WMainDef_PatLineTypes() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.md_DataType = OLD.md_DataType THEN
    RETURN NEW;
  END IF;
  IF NOT (NEW.md_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_ContentMainFieldKey = NEW.md_Key) THEN
    RAISE EXCEPTION '_WFPLContentMainFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.md_DataType = 1) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_CurrContentMainFieldKey = NEW.md_Key) THEN
    RAISE EXCEPTION '_WFPLCurrContentMainFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.md_DataType = 2) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_AmntContentMainFieldKey = NEW.md_Key) THEN
    RAISE EXCEPTION '_WFPLAmntContentMainFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.md_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum1MainFieldKey = NEW.md_Key) THEN
    RAISE EXCEPTION '_WFPLEnum1MainFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.md_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_Enum2MainFieldKey = NEW.md_Key) THEN
    RAISE EXCEPTION '_WFPLEnum2MainFieldDataTypeError_R';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WMainDef_PatLineTypes BEFORE UPDATE ON _WMainDef
FOR EACH ROW EXECUTE FUNCTION trg_WMainDef_PatLineTypes()
GO
CREATE OR REPLACE FUNCTION trg_WTransDef_PatLineTypes() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.trd_DataType = OLD.trd_DataType THEN
    RETURN NEW;
  END IF;
  IF NOT (NEW.trd_DataType = 6) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_DTREnumFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WFPLDTREnumFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.trd_DataType IN (0, 1, 2, 3, 4, 5, 13)) AND EXISTS (SELECT 1 FROM _WFinPatLines WHERE fpl_DTRValueFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WFPLDTRValueFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.trd_DataType IN (0, 3, 4, 5)) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_ContentFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WTFPLContentFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.trd_DataType = 1) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_CurrContentFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WTFPLCurrContentFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.trd_DataType = 2) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_AmntContentFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WTFPLAmntContentFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.trd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum1TRFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WTFPLEnum1TRFieldDataTypeError_R';
  END IF;
  IF NOT (NEW.trd_DataType = 6) AND EXISTS (SELECT 1 FROM _WTransFinPatLines WHERE trfpl_Enum2TRFieldKey = NEW.trd_Key) THEN
    RAISE EXCEPTION '_WTFPLEnum2TRFieldDataTypeError_R';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WTransDef_PatLineTypes BEFORE UPDATE ON _WTransDef
FOR EACH ROW EXECUTE FUNCTION trg_WTransDef_PatLineTypes()
GO
--#endif
