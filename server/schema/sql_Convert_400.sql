-- Version 400: organisation-unit codes; payroll programs and transaction
-- kinds of stored forms, templates and column sets.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_OrgUnitRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_OrgUnitDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_OrgUnitDefaultDigitCount INTEGER NOT NULL DEFAULT 3
GO
ALTER TABLE _FormDef ADD COLUMN fd_PrgKey INTEGER;
ALTER TABLE _FormDef ADD COLUMN fd_WTransKindKey INTEGER;
ALTER TABLE _PrnTemplate ADD COLUMN pt_PrgKey INTEGER;
ALTER TABLE _PrnTemplate ADD COLUMN pt_WTransKindKey INTEGER;
ALTER TABLE _PrnMetaData ADD COLUMN pmd_WTransKindKey INTEGER
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TWFixImpDef');
INSERT INTO _orva_Classes (cls_Name) VALUES ('TWWRImpDef');
INSERT INTO _orva_Classes (cls_Name) VALUES ('TWBPWRImpDef');
INSERT INTO _orva_Classes (cls_Name) VALUES ('TWTRImpDef')
GO
-- The payroll programs that stored forms and templates may belong to.
CREATE TABLE _WOtherPrgs (
  op_Key {IDENTITY},
  op_Code INTEGER NOT NULL,
  op_Name VARCHAR(255) NOT NULL)
GO
CREATE UNIQUE INDEX "IX__WOtherPrgs_Code" ON _WOtherPrgs (op_Code)
GO
-- The payroll transaction kinds; each kind's transactions are kept in a
-- table of its own, _WTransInf followed by the kind's key.
CREATE TABLE _WTransKinds (
  trk_Key {IDENTITY},
  trk_Code INTEGER,
  trk_Name VARCHAR(255),
  trk_OName VARCHAR(255),
  trk_Restricted {BOOL} NOT NULL DEFAULT 0)
GO
-- Export methods of payroll rows to dBase files (_WDBFExpDefs) and to text
-- files (_WTxtExpDefs), with their lines: what each column of the file
-- receives. Methods of the event family name an event kind. The code-page
-- checks and the code indexes came with versions 402 and 500.
CREATE TABLE _WDBFExpDefs (
  ded_Key {IDENTITY},
  ded_Code INTEGER NOT NULL,
  ded_Name VARCHAR(255) NOT NULL,
  ded_OName VARCHAR(255),
  ded_TransKindKey INTEGER,
  ded_PrgKey INTEGER,
  ded_FileName VARCHAR(255),
  ded_CodePage INTEGER NOT NULL DEFAULT 1,
  ded_IsTotal {BOOL} NOT NULL DEFAULT 0,
  ded_Vars {TEXT},
  ded_Note {TEXT},
  CONSTRAINT "CK__WDBFExpDefs_CodePage" CHECK (ded_CodePage BETWEEN 1 AND 4),
  CONSTRAINT "FK__WDBFExpDefs__WTransKinds" FOREIGN KEY (ded_TransKindKey) REFERENCES _WTransKinds (trk_Key),
  CONSTRAINT "FK__WDBFExpDefs__WOtherPrgs" FOREIGN KEY (ded_PrgKey) REFERENCES _WOtherPrgs (op_Key))
GO
-- Codes are unique within a family: the main one (no event kind) and each
-- event kind's.
CREATE UNIQUE INDEX "IX__WDBFExpDefs_CodeTransKind" ON _WDBFExpDefs (ded_Code, ded_TransKindKey)
GO
CREATE TABLE _WDBFExpLines (
  del_Key {IDENTITY},
  del_ExpDefKey INTEGER NOT NULL,
  del_Order INTEGER NOT NULL,
  del_DstFieldNum INTEGER NOT NULL,
  del_ContentType INTEGER NOT NULL DEFAULT 0,
  del_ContentFixFieldKey INTEGER,
  del_ContentWRFieldKey INTEGER,
  del_ContentMainFieldKey INTEGER,
  del_ContentTRFieldKey INTEGER,
  del_ContentProgVar INTEGER,
  del_ContentExpVar INTEGER,
  del_FixStr VARCHAR(255),
  del_Invert {BOOL} NOT NULL DEFAULT 0,
  del_LatinDigits {BOOL} NOT NULL DEFAULT 0,
  del_Enum_UnitCode {BOOL} NOT NULL DEFAULT 0,
  del_DecDigits INTEGER,
  del_DateTimeDurFormat VARCHAR(255),
  CONSTRAINT "CK__WDBFExpLines_ContentType" CHECK (del_ContentType BETWEEN 0 AND 41),
  CONSTRAINT "CK__WDBFExpLines_ContentProgVar" CHECK (del_ContentProgVar >= 0),
  CONSTRAINT "CK__WDBFExpLines_ContentExpVar" CHECK (del_ContentExpVar >= -1),
  CONSTRAINT "CK__WDBFExpLines_NullContentFixFieldKey" CHECK ((del_ContentType = 17) OR (del_ContentFixFieldKey IS NULL)),
  CONSTRAINT "CK__WDBFExpLines_NotNullContentFixFieldKey" CHECK (NOT (del_ContentType = 17) OR (del_ContentFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WDBFExpLines_NullContentWRFieldKey" CHECK ((del_ContentType = 18) OR (del_ContentWRFieldKey IS NULL)),
  CONSTRAINT "CK__WDBFExpLines_NotNullContentWRFieldKey" CHECK (NOT (del_ContentType = 18) OR (del_ContentWRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WDBFExpLines_NullContentMainFieldKey" CHECK ((del_ContentType BETWEEN 19 AND 21) OR (del_ContentMainFieldKey IS NULL)),
  CONSTRAINT "CK__WDBFExpLines_NotNullContentMainFieldKey" CHECK (NOT (del_ContentType BETWEEN 19 AND 21) OR (del_ContentMainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WDBFExpLines_NullContentTRFieldKey" CHECK ((del_ContentType = 22) OR (del_ContentTRFieldKey IS NULL)),
  CONSTRAINT "CK__WDBFExpLines_NotNullContentTRFieldKey" CHECK (NOT (del_ContentType = 22) OR (del_ContentTRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WDBFExpLines_NullContentProgVar" CHECK ((del_ContentType = 23) OR (del_ContentProgVar IS NULL)),
  CONSTRAINT "CK__WDBFExpLines_NotNullContentProgVar" CHECK (NOT (del_ContentType = 23) OR (del_ContentProgVar IS NOT NULL)),
  CONSTRAINT "CK__WDBFExpLines_NullContentExpVar" CHECK ((del_ContentType = 24) OR (del_ContentExpVar IS NULL)),
  CONSTRAINT "CK__WDBFExpLines_NotNullContentExpVar" CHECK (NOT (del_ContentType = 24) OR (del_ContentExpVar IS NOT NULL)),
  CONSTRAINT "FK__WDBFExpLines__WDBFExpDefs" FOREIGN KEY (del_ExpDefKey) REFERENCES _WDBFExpDefs (ded_Key) ON DELETE CASCADE)
GO
CREATE INDEX "IX__WDBFExpLines_ExpDefOrder" ON _WDBFExpLines (del_ExpDefKey, del_Order)
GO
CREATE TABLE _WTxtExpDefs (
  ted_Key {IDENTITY},
  ted_Code INTEGER NOT NULL,
  ted_Name VARCHAR(255) NOT NULL,
  ted_OName VARCHAR(255),
  ted_TransKindKey INTEGER,
  ted_PrgKey INTEGER,
  ted_Separator VARCHAR(10),
  ted_CodePage INTEGER NOT NULL DEFAULT 5,
  ted_IsTotal INTEGER NOT NULL DEFAULT 0,
  ted_Vars {TEXT},
  ted_Note {TEXT},
  CONSTRAINT "CK__WTxtExpDefs_CodePage" CHECK (ted_CodePage BETWEEN 0 AND 5),
  CONSTRAINT "CK__WTxtExpDefs_IsTotal" CHECK (ted_IsTotal BETWEEN 0 AND 3),
  CONSTRAINT "FK__WTxtExpDefs__WTransKinds" FOREIGN KEY (ted_TransKindKey) REFERENCES _WTransKinds (trk_Key),
  CONSTRAINT "FK__WTxtExpDefs__WOtherPrgs" FOREIGN KEY (ted_PrgKey) REFERENCES _WOtherPrgs (op_Key))
GO
CREATE UNIQUE INDEX "IX__WTxtExpDefs_CodeTransKind" ON _WTxtExpDefs (ted_Code, ted_TransKindKey)
GO
CREATE TABLE _WTxtExpLines (
  tel_Key {IDENTITY},
  tel_ExpDefKey INTEGER NOT NULL,
  tel_Order INTEGER NOT NULL,
  tel_DstFieldIsNum {BOOL} NOT NULL DEFAULT 0,
  tel_Width INTEGER,
  tel_LM INTEGER,
  tel_RM INTEGER,
  tel_NullChar VARCHAR(1),
  tel_IsTotal {BOOL} NOT NULL DEFAULT 0,
  tel_RightAlign {BOOL} NOT NULL DEFAULT 0,
  tel_ContentType INTEGER NOT NULL DEFAULT 0,
  tel_ContentFixFieldKey INTEGER,
  tel_ContentWRFieldKey INTEGER,
  tel_ContentMainFieldKey INTEGER,
  tel_ContentTRFieldKey INTEGER,
  tel_ContentProgVar INTEGER,
  tel_ContentExpVar INTEGER,
  tel_FixStr VARCHAR(255),
  tel_Invert {BOOL} NOT NULL DEFAULT 0,
  tel_LatinDigits {BOOL} NOT NULL DEFAULT 0,
  tel_Enum_UnitCode {BOOL} NOT NULL DEFAULT 0,
  tel_DecDigits INTEGER,
  tel_DateTimeDurFormat VARCHAR(255),
  CONSTRAINT "CK__WTxtExpLines_ContentType" CHECK (tel_ContentType BETWEEN 0 AND 41),
  CONSTRAINT "CK__WTxtExpLines_ContentProgVar" CHECK (tel_ContentProgVar >= 0),
  CONSTRAINT "CK__WTxtExpLines_ContentExpVar" CHECK (tel_ContentExpVar >= -1),
  CONSTRAINT "CK__WTxtExpLines_NullContentFixFieldKey" CHECK ((tel_ContentType = 17) OR (tel_ContentFixFieldKey IS NULL)),
  CONSTRAINT "CK__WTxtExpLines_NotNullContentFixFieldKey" CHECK (NOT (tel_ContentType = 17) OR (tel_ContentFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTxtExpLines_NullContentWRFieldKey" CHECK ((tel_ContentType = 18) OR (tel_ContentWRFieldKey IS NULL)),
  CONSTRAINT "CK__WTxtExpLines_NotNullContentWRFieldKey" CHECK (NOT (tel_ContentType = 18) OR (tel_ContentWRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTxtExpLines_NullContentMainFieldKey" CHECK ((tel_ContentType BETWEEN 19 AND 21) OR (tel_ContentMainFieldKey IS NULL)),
  CONSTRAINT "CK__WTxtExpLines_NotNullContentMainFieldKey" CHECK (NOT (tel_ContentType BETWEEN 19 AND 21) OR (tel_ContentMainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTxtExpLines_NullContentTRFieldKey" CHECK ((tel_ContentType = 22) OR (tel_ContentTRFieldKey IS NULL)),
  CONSTRAINT "CK__WTxtExpLines_NotNullContentTRFieldKey" CHECK (NOT (tel_ContentType = 22) OR (tel_ContentTRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTxtExpLines_NullContentProgVar" CHECK ((tel_ContentType = 23) OR (tel_ContentProgVar IS NULL)),
  CONSTRAINT "CK__WTxtExpLines_NotNullContentProgVar" CHECK (NOT (tel_ContentType = 23) OR (tel_ContentProgVar IS NOT NULL)),
  CONSTRAINT "CK__WTxtExpLines_NullContentExpVar" CHECK ((tel_ContentType = 24) OR (tel_ContentExpVar IS NULL)),
  CONSTRAINT "CK__WTxtExpLines_NotNullContentExpVar" CHECK (NOT (tel_ContentType = 24) OR (tel_ContentExpVar IS NOT NULL)),
  CONSTRAINT "FK__WTxtExpLines__WTxtExpDefs" FOREIGN KEY (tel_ExpDefKey) REFERENCES _WTxtExpDefs (ted_Key) ON DELETE CASCADE)
GO
CREATE INDEX "IX__WTxtExpLines_ExpDefOrder" ON _WTxtExpLines (tel_ExpDefKey, tel_Order)
