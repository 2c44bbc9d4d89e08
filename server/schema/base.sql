-- Objects older than version 101: system information, users and their
-- denial lists, departments, units, currencies and the stored screen forms,
-- print templates and column sets.
CREATE TABLE _orva_SysInf (
  orvsys_Id INTEGER,
  orvsys_Version INTEGER NOT NULL DEFAULT 0,
  orvsys_Name VARCHAR(250),
  orvsys_OtherName VARCHAR(250),
  orvsys_Group VARCHAR(50),
  orvsys_StartDate {DATETIME},
  orvsys_StartDateIsFarsi {BOOL} NOT NULL DEFAULT 1,
  orvsys_PostedDate {DATETIME},
  orvsys_AccMainLevel INTEGER NOT NULL DEFAULT 3,
  orvsys_AccRootDigitCount INTEGER NOT NULL DEFAULT 1,
  orvsys_AccDefaultLevelCount INTEGER NOT NULL DEFAULT 5,
  orvsys_AccDefaultMainNumDigitCount INTEGER NOT NULL DEFAULT 1,
  orvsys_AccDefaultDetNumDigitCount INTEGER NOT NULL DEFAULT 2,
  orvsys_DetRootDigitCount INTEGER NOT NULL DEFAULT 2,
  orvsys_DetMainLevel INTEGER NOT NULL DEFAULT 1,
  orvsys_DetDefaultLevelCount INTEGER NOT NULL DEFAULT 2,
  orvsys_DetDefaultDigitCount INTEGER NOT NULL DEFAULT 4,
  orvsys_ResetArtNumEachYear {BOOL} NOT NULL DEFAULT 1,
  orvsys_MainCurr INTEGER NOT NULL DEFAULT 1,
  orvsys_Settings {TEXT})
GO
-- A database made by this program belongs to it (program identifier 1).
INSERT INTO _orva_SysInf (orvsys_Id, orvsys_Version) VALUES (1, 0)
GO
CREATE TABLE _Depts (
  dpt_Num {IDENTITY},
  dpt_Code INTEGER NOT NULL,
  dpt_Name VARCHAR(255) NOT NULL)
GO
CREATE UNIQUE INDEX "IX__Depts_Code" ON _Depts (dpt_Code)
GO
CREATE TABLE _Units (
  ut_Num {IDENTITY},
  ut_Code INTEGER NOT NULL,
  ut_Name VARCHAR(30) NOT NULL,
  ut_OtherName VARCHAR(30),
  ut_FracCount INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "CK__Units_FracCount" CHECK (ut_FracCount BETWEEN 0 AND 4))
GO
CREATE UNIQUE INDEX "IX__Units_Code" ON _Units (ut_Code)
GO
CREATE TABLE _CurrUnits (
  cu_Num {IDENTITY},
  cu_Code INTEGER NOT NULL,
  cu_Name VARCHAR(30) NOT NULL,
  cu_OtherName VARCHAR(30),
  cu_FracCount INTEGER NOT NULL DEFAULT 0,
  cu_CnvToMain {FLOAT} NOT NULL DEFAULT 1,
  CONSTRAINT "CK__CurrUnits_FracCount" CHECK (cu_FracCount BETWEEN 0 AND 4))
GO
CREATE UNIQUE INDEX "IX__CurrUnits_Code" ON _CurrUnits (cu_Code)
GO
/*
  Users and Windows groups of the database. u_sid is the hexadecimal text of
  the security identifier; u_Password holds a salted slow hash, never the
  password itself.
*/
CREATE TABLE _Users (
  u_Num {IDENTITY},
  u_sid VARCHAR(250) NOT NULL,
  u_Name VARCHAR(250) NOT NULL,
  u_OtherName VARCHAR(250),
  u_GrantSet VARCHAR(500),
  u_DenySet VARCHAR(500),
  u_IsGroup {BOOL} NOT NULL DEFAULT 0,
  u_Dept INTEGER,
  u_SWCtrl0 INTEGER NOT NULL DEFAULT 0,
  u_Password VARCHAR(250),
  CONSTRAINT "CK__Users_Dept" CHECK (u_Dept IS NULL OR u_Dept > 0),
  CONSTRAINT "FK__Users__Depts" FOREIGN KEY (u_Dept) REFERENCES _Depts (dpt_Num))
GO
CREATE UNIQUE INDEX "IX__UsersSid" ON _Users (u_sid)
GO
CREATE TABLE _UsersDenyList (
  dl_Num {IDENTITY},
  dl_UserNum INTEGER NOT NULL,
  dl_Id INTEGER NOT NULL,
  dl_Data INTEGER NOT NULL,
  dl_Grant {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UsersDenyList__Users" FOREIGN KEY (dl_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "CHK_DuplicateDenyItem" ON _UsersDenyList (dl_UserNum, dl_Id, dl_Data)
GO
-- Raised by every change of the users so that the servers' caches reload.
CREATE TABLE _UsersVersion (uv_Value INTEGER NOT NULL)
GO
INSERT INTO _UsersVersion (uv_Value) VALUES (0)
GO
CREATE TABLE _FormDef (
  fd_Num {IDENTITY},
  fd_Order INTEGER,
  fd_OrvaId INTEGER,
  fd_Name VARCHAR(60),
  fd_Kind INTEGER NOT NULL,
  fd_FormDfm {TEXT},
  fd_MstHdrDfm {TEXT},
  fd_DetHdrDfm {TEXT},
  fd_DetDfm {TEXT},
  fd_DetFtrDfm {TEXT},
  fd_MstFtrDfm {TEXT})
GO
CREATE INDEX "IX__FormDef_KindOrder" ON _FormDef (fd_Kind, fd_Order)
GO
CREATE TABLE _PrnTemplate (
  pt_Num {IDENTITY},
  pt_OrvaId INTEGER,
  pt_Desc VARCHAR(255) NOT NULL,
  pt_Kind INTEGER NOT NULL DEFAULT 0,
  pt_ParentNum INTEGER,
  pt_Order INTEGER,
  pt_Dfm {TEXT},
  CONSTRAINT "CheckSelfInherit__PrnTemplate" CHECK (pt_ParentNum IS NULL OR pt_ParentNum <> pt_Num),
  CONSTRAINT "FK__PrnTemplate__PrnTemplate" FOREIGN KEY (pt_ParentNum) REFERENCES _PrnTemplate (pt_Num))
GO
CREATE INDEX "IX__PrnTemplate_KindParentOrder" ON _PrnTemplate (pt_Kind, pt_ParentNum, pt_Order)
GO
/*
  A template's parent is a general template (kind 0) or one of its own kind;
  a template with children keeps a kind that suits them.
*/
--#if sqlite
CREATE TRIGGER ins_PrnTemplate_ParentKind BEFORE INSERT ON _PrnTemplate FOR EACH ROW
WHEN NEW.pt_ParentNum IS NOT NULL AND EXISTS (SELECT 1 FROM _PrnTemplate p
  WHERE p.pt_Num = NEW.pt_ParentNum AND p.pt_Kind <> 0 AND p.pt_Kind <> NEW.pt_Kind)
BEGIN SELECT RAISE(ABORT, '_TmplParentKindMismatch'); END
GO
CREATE TRIGGER upd_PrnTemplate_ParentKind BEFORE UPDATE OF pt_ParentNum, pt_Kind ON _PrnTemplate FOR EACH ROW
WHEN NEW.pt_ParentNum IS NOT NULL AND EXISTS (SELECT 1 FROM _PrnTemplate p
  WHERE p.pt_Num = NEW.pt_ParentNum AND p.pt_Kind <> 0 AND p.pt_Kind <> NEW.pt_Kind)
BEGIN SELECT RAISE(ABORT, '_TmplParentKindMismatch'); END
GO
CREATE TRIGGER upd_PrnTemplate_ChildrenKind BEFORE UPDATE OF pt_Kind ON _PrnTemplate FOR EACH ROW
WHEN NEW.pt_Kind <> 0 AND EXISTS (SELECT 1 FROM _PrnTemplate c
  WHERE c.pt_ParentNum = NEW.pt_Num AND c.pt_Kind <> NEW.pt_Kind)
BEGIN SELECT RAISE(ABORT, '_TmplParentKindMismatch'); END
GO
--#else
CREATE OR REPLACE FUNCTION trg_PrnTemplate_ParentKind() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.pt_ParentNum IS NOT NULL AND EXISTS (SELECT 1 FROM _PrnTemplate p
      WHERE p.pt_Num = NEW.pt_ParentNum AND p.pt_Kind <> 0 AND p.pt_Kind <> NEW.pt_Kind) THEN
    RAISE EXCEPTION '_TmplParentKindMismatch';
  END IF;
  IF TG_OP = 'UPDATE' AND NEW.pt_Kind <> 0 AND EXISTS (SELECT 1 FROM _PrnTemplate c
      WHERE c.pt_ParentNum = NEW.pt_Num AND c.pt_Kind <> NEW.pt_Kind) THEN
    RAISE EXCEPTION '_TmplParentKindMismatch';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_PrnTemplate_ParentKind BEFORE INSERT OR UPDATE OF pt_ParentNum, pt_Kind ON _PrnTemplate
FOR EACH ROW EXECUTE FUNCTION trg_PrnTemplate_ParentKind()
GO
--#endif
CREATE TABLE _PrnMetaData (
  pmd_Num {IDENTITY},
  pmd_OrvaId INTEGER,
  pmd_TemplateNum INTEGER NOT NULL,
  pmd_Desc VARCHAR(255) NOT NULL,
  pmd_Kind INTEGER NOT NULL,
  pmd_Order INTEGER,
  pmd_Dfm {TEXT},
  CONSTRAINT "FK__PrnMetaData__PrnTemplate" FOREIGN KEY (pmd_TemplateNum) REFERENCES _PrnTemplate (pt_Num))
GO
CREATE INDEX "IX__PrnMetaData_KindOrder" ON _PrnMetaData (pmd_Kind, pmd_Order)
GO
CREATE TABLE _UserSettings (
  us_UserNum INTEGER NOT NULL,
  us_Settings {TEXT},
  CONSTRAINT "FK__UserSettings__Users" FOREIGN KEY (us_UserNum) REFERENCES _Users (u_Num))
GO
CREATE UNIQUE INDEX "IX__UserSettings_UserNum" ON _UserSettings (us_UserNum)
GO
-- The SMTP passwords of the system settings (user 0) and of users' own
-- settings, encrypted by the server (a nonce and the sealed text, base64);
-- only the server reads ss_Secret.
CREATE TABLE _SmtpSecrets (
  ss_UserNum INTEGER NOT NULL,
  ss_Secret {TEXT} NOT NULL)
GO
CREATE UNIQUE INDEX "IX__SmtpSecrets_UserNum" ON _SmtpSecrets (ss_UserNum)
GO
-- Saved condition sets of the list screens, by the list they belong to.
CREATE TABLE _FilterDefs (
  frd_Key {IDENTITY},
  frd_Kind INTEGER NOT NULL,
  frd_Desc VARCHAR(60),
  frd_Dfm {TEXT})
GO
CREATE INDEX "IX__FilterDefs_KindDesc" ON _FilterDefs (frd_Kind, frd_Desc)
GO
-- Reminders, addressed to a user or to a group (zrd_UserNum); a repeating
-- one ends at zrd_RepeatEndDate.
CREATE TABLE _OrvaReminders (
  zrd_Key {IDENTITY},
  zrd_UserNum INTEGER NOT NULL,
  zrd_StDateTime {DATETIME} NOT NULL,
  zrd_RepeatEndDate {DATETIME},
  zrd_Desc VARCHAR(255))
GO
CREATE INDEX "IX__OrvaReminders_UserNum" ON _OrvaReminders (zrd_UserNum)
GO
-- The reminders a user switched off, and when.
CREATE TABLE _OrvaDisablesRds (
  odr_ZrdKey INTEGER NOT NULL,
  odr_UserNum INTEGER NOT NULL,
  odr_DateTime {DATETIME} NOT NULL,
  CONSTRAINT "FK__OrvaDisablesRds__OrvaReminders" FOREIGN KEY (odr_ZrdKey) REFERENCES _OrvaReminders (zrd_Key) ON DELETE CASCADE)
GO
CREATE INDEX "IX__OrvaDisablesRds_ZrdUser" ON _OrvaDisablesRds (odr_ZrdKey, odr_UserNum)
GO
