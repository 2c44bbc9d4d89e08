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
-- The calendar: recurring occasions (month in the calendar co_CalenType
-- names: 0 solar, 1 Christian, 2 lunar), the lunar months of each solar year,
-- and notes and alerts by solar date (a null year: every year; a null user:
-- every user).
CREATE TABLE _CalenOccasions (
  co_Num {IDENTITY},
  co_Day INTEGER NOT NULL,
  co_Month INTEGER NOT NULL,
  co_CalenType INTEGER NOT NULL DEFAULT 0,
  co_IsHoliday {BOOL} NOT NULL DEFAULT 0,
  co_Desc VARCHAR(250) NOT NULL,
  CONSTRAINT "CheckDay__CalenOccasions" CHECK (co_Day BETWEEN 1 AND 31),
  CONSTRAINT "CheckMonth__CalenOccasions" CHECK (co_Month BETWEEN 1 AND 12),
  CONSTRAINT "CheckType__CalenOccasions" CHECK (co_CalenType BETWEEN 0 AND 2))
GO
CREATE TABLE _CalenLunar (
  cl_Year INTEGER NOT NULL PRIMARY KEY,
  cl_BaseYear INTEGER NOT NULL,
  cl_BaseMonth INTEGER NOT NULL,
  cl_BaseDay INTEGER NOT NULL,
  cl_BaseMonthLen INTEGER NOT NULL,
  cl_MonthLen1 INTEGER NOT NULL,
  cl_MonthLen2 INTEGER NOT NULL,
  cl_MonthLen3 INTEGER NOT NULL,
  cl_MonthLen4 INTEGER NOT NULL,
  cl_MonthLen5 INTEGER NOT NULL,
  cl_MonthLen6 INTEGER NOT NULL,
  cl_MonthLen7 INTEGER NOT NULL,
  cl_MonthLen8 INTEGER NOT NULL,
  cl_MonthLen9 INTEGER NOT NULL,
  cl_MonthLen10 INTEGER NOT NULL,
  cl_MonthLen11 INTEGER NOT NULL,
  cl_MonthLen12 INTEGER NOT NULL,
  CONSTRAINT "CheckYear__CalenLunar" CHECK (cl_Year BETWEEN 1300 AND 1500),
  CONSTRAINT "CheckBaseYear__CalenLunar" CHECK (cl_BaseYear BETWEEN 1300 AND 1500),
  CONSTRAINT "CheckBaseMonth__CalenLunar" CHECK (cl_BaseMonth BETWEEN 1 AND 12),
  CONSTRAINT "CheckBaseDay__CalenLunar" CHECK (cl_BaseDay BETWEEN 1 AND 30),
  CONSTRAINT "CheckBaseMonthLen__CalenLunar" CHECK (cl_BaseMonthLen BETWEEN 1 AND 30),
  CONSTRAINT "CheckMonthLenList__CalenLunar" CHECK (cl_MonthLen1 BETWEEN 1 AND 30 AND cl_MonthLen2 BETWEEN 1 AND 30 AND cl_MonthLen3 BETWEEN 1 AND 30 AND cl_MonthLen4 BETWEEN 1 AND 30 AND cl_MonthLen5 BETWEEN 1 AND 30 AND cl_MonthLen6 BETWEEN 1 AND 30 AND cl_MonthLen7 BETWEEN 1 AND 30 AND cl_MonthLen8 BETWEEN 1 AND 30 AND cl_MonthLen9 BETWEEN 1 AND 30 AND cl_MonthLen10 BETWEEN 1 AND 30 AND cl_MonthLen11 BETWEEN 1 AND 30 AND cl_MonthLen12 BETWEEN 1 AND 30))
GO
CREATE TABLE _CalenNotes (
  cn_Num {IDENTITY},
  cn_Year INTEGER,
  cn_Month INTEGER NOT NULL,
  cn_Day INTEGER NOT NULL,
  cn_Time {DATETIME},
  cn_Desc VARCHAR(250),
  cn_AlertKind INTEGER NOT NULL DEFAULT 0,
  cn_AlertUserNum INTEGER,
  cn_AlertOrigin INTEGER,
  cn_AlertOriginData INTEGER,
  CONSTRAINT "CheckYear__CalenNotes" CHECK (cn_Year BETWEEN 1300 AND 1500),
  CONSTRAINT "CheckMonth__CalenNotes" CHECK (cn_Month BETWEEN 1 AND 12),
  CONSTRAINT "CheckDay__CalenNotes" CHECK (cn_Day BETWEEN 1 AND 31),
  CONSTRAINT "CheckAlertKind__CalenNotes" CHECK (cn_AlertKind BETWEEN 0 AND 4))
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
  frd_Dfm {TEXT},
  frd_OwnerSid VARCHAR(100))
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
/*
  Accounting: the account and detail-account trees, the allowed detail
  accounts of each account, account and detail sets, vouchers (_Arts) and
  their lines (_Transes). Codes and levels of the trees, and the checks a
  change of a tree row must pass, are kept by the server's write path.
  The codes of both trees order bytewise, as the reports compare them,
  whatever collation the database was made with.
*/
CREATE TABLE _Accs (
  acc_Key {IDENTITY},
  acc_ParentKey INTEGER,
  acc_Num INTEGER NOT NULL,
  acc_Code VARCHAR(255)
--#if pgsql
    COLLATE "C"
--#endif
    NOT NULL DEFAULT '',
  acc_Level INTEGER NOT NULL DEFAULT 1,
  acc_Name VARCHAR(255) NOT NULL,
  acc_OtherName VARCHAR(255),
  acc_OCode VARCHAR(255),
  acc_ChildrenDigitCount INTEGER NOT NULL DEFAULT 0,
  acc_DashChildrenCode {BOOL} NOT NULL DEFAULT 0,
  acc_DeptFree {BOOL} NOT NULL DEFAULT 1,
  acc_Dept INTEGER,
  acc_HasDueDate {BOOL} NOT NULL DEFAULT 0,
  acc_MaxDebRemain {MONEY},
  acc_MaxCreRemain {MONEY},
  acc_UnitState INTEGER NOT NULL DEFAULT 0,
  acc_DefaultUnit INTEGER,
  acc_CurrState INTEGER NOT NULL DEFAULT 0,
  acc_DefaultCurr INTEGER,
  acc_TransCtrl INTEGER NOT NULL DEFAULT 0,
  acc_Blocked {BOOL} NOT NULL DEFAULT 0,
  acc_RC1 INTEGER, acc_RC2 INTEGER, acc_RC3 INTEGER, acc_RC4 INTEGER,
  acc_BalKind INTEGER NOT NULL DEFAULT 0,
  acc_SourceKind INTEGER NOT NULL DEFAULT 0,
  acc_Note {BLOB},
  acc_StdDescs {TEXT},
  acc_GovCode VARCHAR(50),
  acc_GovAccCode VARCHAR(50),
  acc_Shaba VARCHAR(26),
  acc_GovDesc VARCHAR(255),
  acc_Tag1 INTEGER, acc_Tag2 INTEGER, acc_Tag3 INTEGER, acc_Tag4 INTEGER, acc_Tag5 INTEGER,
  acc_Tag6 INTEGER, acc_Tag7 INTEGER, acc_Tag8 INTEGER, acc_Tag9 INTEGER, acc_Tag10 INTEGER,
  acc_Tag11 INTEGER, acc_Tag12 INTEGER, acc_Tag13 INTEGER, acc_Tag14 INTEGER, acc_Tag15 INTEGER,
  acc_Tag16 INTEGER, acc_Tag17 INTEGER, acc_Tag18 INTEGER, acc_Tag19 INTEGER, acc_Tag20 INTEGER,
  acc_Tag21 INTEGER, acc_Tag22 INTEGER, acc_Tag23 INTEGER, acc_Tag24 INTEGER, acc_Tag25 INTEGER,
  acc_Tag26 INTEGER, acc_Tag27 INTEGER, acc_Tag28 INTEGER, acc_Tag29 INTEGER, acc_Tag30 INTEGER,
  CONSTRAINT "CK__Accs_ChildrenDigitCountRange" CHECK (acc_ChildrenDigitCount BETWEEN 0 AND 9),
  CONSTRAINT "CK__Accs_Dept" CHECK (acc_DeptFree = 1 OR acc_Dept IS NOT NULL),
  CONSTRAINT "CK__Accs_UnitState" CHECK (acc_UnitState BETWEEN 0 AND 2),
  CONSTRAINT "CK__Accs_DefaultUnit" CHECK (acc_UnitState <> 1 OR acc_DefaultUnit IS NOT NULL),
  CONSTRAINT "CK__Accs_CurrState" CHECK (acc_CurrState BETWEEN 0 AND 2),
  CONSTRAINT "CK__Accs_DefaultCurr" CHECK (acc_CurrState <> 1 OR acc_DefaultCurr IS NOT NULL),
  CONSTRAINT "CK__Accs_TransCtrl" CHECK (acc_TransCtrl BETWEEN 0 AND 4),
  CONSTRAINT "CK__Accs_BalKind" CHECK (acc_BalKind BETWEEN 0 AND 3),
  CONSTRAINT "CK__Accs_SourceKind" CHECK (acc_SourceKind BETWEEN 0 AND 3),
  CONSTRAINT "FK__Accs__Accs" FOREIGN KEY (acc_ParentKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__Accs__Depts" FOREIGN KEY (acc_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__Accs__Units" FOREIGN KEY (acc_DefaultUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__Accs__CurrUnits" FOREIGN KEY (acc_DefaultCurr) REFERENCES _CurrUnits (cu_Num))
GO
CREATE UNIQUE INDEX "_Accs_ParentKey_Num_Idx" ON _Accs (acc_ParentKey, acc_Num)
GO
CREATE INDEX "IX__Accs_Code" ON _Accs (acc_Code)
GO
CREATE TABLE _Dets (
  det_Key {IDENTITY},
  det_ParentKey INTEGER,
  det_Num INTEGER NOT NULL,
  det_Code VARCHAR(255)
--#if pgsql
    COLLATE "C"
--#endif
    NOT NULL DEFAULT '',
  det_Level INTEGER NOT NULL DEFAULT 1,
  det_Name VARCHAR(255) NOT NULL,
  det_OtherName VARCHAR(255),
  det_GovCode VARCHAR(50),
  det_Kind INTEGER NOT NULL DEFAULT 0,
  det_ChildrenDigitCount INTEGER NOT NULL DEFAULT 0,
  det_DashChildrenCode {BOOL} NOT NULL DEFAULT 0,
  det_DeptFree {BOOL} NOT NULL DEFAULT 1,
  det_Dept INTEGER,
  det_HasDueDate {BOOL} NOT NULL DEFAULT 0,
  det_MaxDebRemain {MONEY},
  det_MaxCreRemain {MONEY},
  det_UnitState INTEGER NOT NULL DEFAULT 0,
  det_DefaultUnit INTEGER,
  det_CurrState INTEGER NOT NULL DEFAULT 0,
  det_DefaultCurr INTEGER,
  det_TransCtrl INTEGER NOT NULL DEFAULT 0,
  det_Blocked {BOOL} NOT NULL DEFAULT 0,
  det_RC1 INTEGER, det_RC2 INTEGER, det_RC3 INTEGER, det_RC4 INTEGER,
  det_Note {BLOB},
  det_StdDescs {TEXT},
  det_AddressBookKey INTEGER,
  CONSTRAINT "CK__Dets_ChildrenDigitCountRange" CHECK (det_ChildrenDigitCount BETWEEN 0 AND 9),
  CONSTRAINT "CK__Dets_Dept" CHECK (det_DeptFree = 1 OR det_Dept IS NOT NULL),
  CONSTRAINT "CK__Dets_UnitState" CHECK (det_UnitState BETWEEN 0 AND 2),
  CONSTRAINT "CK__Dets_DefaultUnit" CHECK (det_UnitState <> 1 OR det_DefaultUnit IS NOT NULL),
  CONSTRAINT "CK__Dets_CurrState" CHECK (det_CurrState BETWEEN 0 AND 2),
  CONSTRAINT "CK__Dets_DefaultCurr" CHECK (det_CurrState <> 1 OR det_DefaultCurr IS NOT NULL),
  CONSTRAINT "CK__Dets_TransCtrl" CHECK (det_TransCtrl BETWEEN 0 AND 4),
  CONSTRAINT "FK__Dets__Dets" FOREIGN KEY (det_ParentKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Dets__Depts" FOREIGN KEY (det_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__Dets__Units" FOREIGN KEY (det_DefaultUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__Dets__CurrUnits" FOREIGN KEY (det_DefaultCurr) REFERENCES _CurrUnits (cu_Num))
GO
CREATE UNIQUE INDEX "_Dets_ParentKey_Num_Idx" ON _Dets (det_ParentKey, det_Num)
GO
CREATE INDEX "IX__Dets_Code" ON _Dets (det_Code)
GO
-- The supplementary information of a project: a detail account of class 4
-- has at most one row here. The server keeps the class (its rule names
-- _ProjectsDetKindNot4).
CREATE TABLE _Projects (
  prj_Key {IDENTITY},
  prj_DetKey INTEGER NOT NULL,
  prj_Num VARCHAR(60),
  prj_Subject VARCHAR(255),
  prj_Desc {TEXT},
  prj_StDate {DATETIME},
  prj_EndDate {DATETIME},
  CONSTRAINT "FK__Projects__Dets" FOREIGN KEY (prj_DetKey) REFERENCES _Dets (det_Key))
GO
CREATE UNIQUE INDEX "IX__Projects_DetKey" ON _Projects (prj_DetKey)
GO
-- The projects: the leaves of class 4 with their supplementary row, when
-- they have one. The server writes its rows into both tables.
CREATE VIEW nv_DetsProjects AS
  SELECT det_Key, det_ParentKey, det_Num, det_Name, det_Code, det_Level, det_Kind, det_DeptFree, det_Dept,
         prj_Key, prj_Num, prj_Subject, prj_Desc, prj_StDate, prj_EndDate
  FROM _Dets LEFT JOIN _Projects ON prj_DetKey = det_Key
  WHERE det_Kind = 4 AND det_ChildrenDigitCount = 0
GO
-- The detail accounts allowed at each level (1 to 5) of an account's lines,
-- in the order of adr_Order within a level.
CREATE TABLE _AccDetRel (
  adr_Key {IDENTITY},
  adr_AccKey INTEGER NOT NULL,
  adr_DetKey INTEGER NOT NULL,
  adr_Level INTEGER NOT NULL,
  adr_Order INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "CK__AccDetRel_LevelRange" CHECK (adr_Level BETWEEN 1 AND 5),
  CONSTRAINT "FK__AccDetRel__Accs" FOREIGN KEY (adr_AccKey) REFERENCES _Accs (acc_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__AccDetRel__Dets" FOREIGN KEY (adr_DetKey) REFERENCES _Dets (det_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__AccDetRel_AccLevelDet" ON _AccDetRel (adr_AccKey, adr_Level, adr_DetKey)
GO
CREATE INDEX "IX__AccDetRel_AccKeyLevel" ON _AccDetRel (adr_AccKey, adr_Level)
GO
CREATE TABLE _AccSets (
  as_Key {IDENTITY},
  as_Name VARCHAR(100) NOT NULL,
  as_OtherName VARCHAR(100),
  as_Order INTEGER NOT NULL DEFAULT 0)
GO
CREATE TABLE _AccSetLines (
  asl_Key {IDENTITY},
  asl_SetKey INTEGER NOT NULL,
  asl_AccKey INTEGER NOT NULL,
  asl_Order INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "FK__AccSetLines__AccSets" FOREIGN KEY (asl_SetKey) REFERENCES _AccSets (as_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__AccSetLines__Accs" FOREIGN KEY (asl_AccKey) REFERENCES _Accs (acc_Key))
GO
CREATE INDEX "IX__AccSetLines_SetOrder" ON _AccSetLines (asl_SetKey, asl_Order)
GO
/* The set reports reach a set's line of a member account by both keys. */
CREATE INDEX "IX__AccSetLines_SetAcc" ON _AccSetLines (asl_SetKey, asl_AccKey)
GO
CREATE TABLE _DetSets (
  ds_Key {IDENTITY},
  ds_Name VARCHAR(100) NOT NULL,
  ds_OtherName VARCHAR(100),
  ds_Order INTEGER NOT NULL DEFAULT 0)
GO
CREATE TABLE _DetSetLines (
  dsl_Key {IDENTITY},
  dsl_SetKey INTEGER NOT NULL,
  dsl_DetKey INTEGER NOT NULL,
  dsl_Order INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "FK__DetSetLines__DetSets" FOREIGN KEY (dsl_SetKey) REFERENCES _DetSets (ds_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__DetSetLines__Dets" FOREIGN KEY (dsl_DetKey) REFERENCES _Dets (det_Key))
GO
CREATE INDEX "IX__DetSetLines_SetOrder" ON _DetSetLines (dsl_SetKey, dsl_Order)
GO
CREATE INDEX "IX__DetSetLines_SetDet" ON _DetSetLines (dsl_SetKey, dsl_DetKey)
GO
/*
  Receipt and payment instruments. An operation centre is a bank account, a
  cash box or an imprest fund (op_Kind 1, 2, 3; 0 other); a cheque book
  belongs to one centre; an instrument (a cheque, a draft, a receipt) has a
  type and a kind of the receipts and payments definitions, its own amount
  and currency, and the detail account of its counterparty. Voucher lines
  name an instrument by tr_CFCDocKey; receipt and payment vouchers name
  their centre by art_OpCenterKey.
*/
CREATE TABLE _OpCenters (
  op_Key {IDENTITY},
  op_Kind INTEGER NOT NULL DEFAULT 0,
  op_Code VARCHAR(255) NOT NULL,
  op_Name VARCHAR(255) NOT NULL,
  op_OName VARCHAR(255),
  op_RefStr VARCHAR(255),
  op_BankName VARCHAR(255),
  op_BankBranch VARCHAR(255),
  op_BankAccKind VARCHAR(255),
  op_BankAccNum VARCHAR(255),
  op_PersonInCharge VARCHAR(255),
  op_Note {TEXT},
  CONSTRAINT "CK__OpCenters_Kind" CHECK (op_Kind BETWEEN 0 AND 3))
GO
CREATE UNIQUE INDEX "IX__OpCenters_Code" ON _OpCenters (op_Code)
GO
/*
  A cheque book's identification text is built where it is read, from its
  bank, series and range. A book without a print form may come from an
  exchange file; the screens ask for one before they save.
*/
CREATE TABLE _CFCChequeBooks (
  cfccb_Key {IDENTITY},
  cfccb_CenterKey INTEGER NOT NULL,
  cfccb_Series VARCHAR(255),
  cfccb_StNum INTEGER NOT NULL DEFAULT 1,
  cfccb_Count INTEGER NOT NULL DEFAULT 0,
  cfccb_PrnTmplNum INTEGER,
  cfccb_Note {TEXT},
  cfccb_Disabled {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "CK__CFCChequeBooks_Count" CHECK (cfccb_Count >= 0),
  CONSTRAINT "FK__CFCChequeBooks__OpCenters" FOREIGN KEY (cfccb_CenterKey) REFERENCES _OpCenters (op_Key),
  CONSTRAINT "FK__CFCChequeBooks__PrnTemplate" FOREIGN KEY (cfccb_PrnTmplNum) REFERENCES _PrnTemplate (pt_Num))
GO
-- A book without a series stands for the empty one: two such books of a
-- bank never share a start number.
CREATE UNIQUE INDEX "IX__CFCChequeBooks" ON _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, (COALESCE(cfccb_Series, '')))
GO
CREATE TABLE _CFCDocs (
  cfcd_Key {IDENTITY},
  cfcd_ChequeBookKey INTEGER,
  cfcd_Type INTEGER NOT NULL DEFAULT 0,
  cfcd_Kind INTEGER NOT NULL DEFAULT 0,
  cfcd_Num VARCHAR(255),
  cfcd_Date {DATETIME},
  cfcd_Amount {MONEY} NOT NULL DEFAULT 0,
  cfcd_Curr INTEGER,
  cfcd_CurrAmount {MONEY},
  cfcd_BankName VARCHAR(255),
  cfcd_BankBranch VARCHAR(255),
  cfcd_BankAccNum VARCHAR(255),
  cfcd_About VARCHAR(255),
  cfcd_DueTo VARCHAR(255),
  cfcd_DetKey INTEGER,
  cfcd_WaitDays INTEGER,
  cfcd_Carrier {BOOL} NOT NULL DEFAULT 0,
  cfcd_OtherSigner VARCHAR(255),
  cfcd_Void {BOOL} NOT NULL DEFAULT 0,
  cfcd_HideDateInPrn {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "CK__CFCDocs_Curr" CHECK (cfcd_CurrAmount IS NULL OR cfcd_Curr IS NOT NULL),
  CONSTRAINT "FK__CFCDocs__CFCChequeBooks" FOREIGN KEY (cfcd_ChequeBookKey) REFERENCES _CFCChequeBooks (cfccb_Key),
  CONSTRAINT "FK__CFCDocs__CurrUnits" FOREIGN KEY (cfcd_Curr) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__CFCDocs__Dets" FOREIGN KEY (cfcd_DetKey) REFERENCES _Dets (det_Key))
GO
CREATE INDEX "IX__CFCDocs_Num" ON _CFCDocs (cfcd_Num)
GO
/*
  Vouchers. art_State: 0 draft, 1 operational, 2 verified, 3 final.
  art_OwnerSW: the module that owns the voucher (0 accounting ... 4 payroll).
  art_MstArtKey: the voucher a subordinate voucher was verified into.
*/
CREATE TABLE _Arts (
  art_Key {IDENTITY},
  art_Num INTEGER NOT NULL,
  art_NumInDept INTEGER NOT NULL,
  art_Date {DATETIME} NOT NULL,
  art_Desc VARCHAR(255),
  art_OtherDesc VARCHAR(255),
  art_Dept INTEGER NOT NULL,
  art_Kind INTEGER NOT NULL DEFAULT 0,
  art_State INTEGER NOT NULL DEFAULT 0,
  art_OwnerSW INTEGER NOT NULL DEFAULT 0,
  art_RefNum INTEGER,
  art_Version INTEGER NOT NULL DEFAULT 0,
  art_InserterNum INTEGER,
  art_CheckerNum INTEGER,
  art_VerifierNum INTEGER,
  art_PosterNum INTEGER,
  art_ModifierNum INTEGER,
  art_Origin INTEGER NOT NULL DEFAULT 0,
  art_SrcKey INTEGER,
  art_SrcVersion INTEGER,
  art_Ediitor INTEGER NOT NULL DEFAULT 0,
  art_Note {TEXT},
  art_MstArtKey INTEGER,
  art_OpCenterKey INTEGER,
  CONSTRAINT "CK__Arts_State" CHECK (art_State BETWEEN 0 AND 3),
  CONSTRAINT "FK__Arts__Depts" FOREIGN KEY (art_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__Arts__Arts" FOREIGN KEY (art_MstArtKey) REFERENCES _Arts (art_Key),
  CONSTRAINT "FK__Arts__OpCenters" FOREIGN KEY (art_OpCenterKey) REFERENCES _OpCenters (op_Key),
  CONSTRAINT "FK__Arts__Inserter" FOREIGN KEY (art_InserterNum) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__Arts__Checker" FOREIGN KEY (art_CheckerNum) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__Arts__Verifier" FOREIGN KEY (art_VerifierNum) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__Arts__Poster" FOREIGN KEY (art_PosterNum) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__Arts__Modifier" FOREIGN KEY (art_ModifierNum) REFERENCES _Users (u_Num))
GO
CREATE INDEX "IX__Arts_DateNum" ON _Arts (art_Date, art_Num)
GO
CREATE INDEX "IX__Arts_MstArtKey" ON _Arts (art_MstArtKey)
GO
/*
  Voucher lines. A total line (tr_TotalState 1) stands for the partial lines
  whose tr_ParentKey names it; tr_OrgArtKey is the voucher a module line
  belongs to.
*/
CREATE TABLE _Transes (
  tr_Key {IDENTITY},
  tr_ArtKey INTEGER NOT NULL,
  tr_OrgArtKey INTEGER,
  tr_Order INTEGER NOT NULL DEFAULT 0,
  tr_AccKey INTEGER NOT NULL,
  tr_Det1Key INTEGER, tr_Det2Key INTEGER, tr_Det3Key INTEGER, tr_Det4Key INTEGER, tr_Det5Key INTEGER,
  tr_Desc VARCHAR(255),
  tr_OtherDesc VARCHAR(255),
  tr_Deb {MONEY} NOT NULL DEFAULT 0,
  tr_Cre {MONEY} NOT NULL DEFAULT 0,
  tr_Curr INTEGER,
  tr_CurrAmount {MONEY},
  tr_Unit INTEGER,
  tr_UnitAmount {MONEY},
  tr_OwnerSW INTEGER NOT NULL DEFAULT 0,
  tr_DueNum INTEGER,
  tr_DueDate {DATETIME},
  tr_RefNum INTEGER,
  tr_RefDate {DATETIME},
  tr_OtherNum INTEGER,
  tr_OtherDate {DATETIME},
  tr_CheckMarks INTEGER NOT NULL DEFAULT 0,
  tr_CheckRef VARCHAR(20),
  tr_CFCDocKey INTEGER,
  tr_CFCDocRel INTEGER,
  tr_EffArtKey INTEGER,
  tr_ParentKey INTEGER,
  tr_TotalState INTEGER NOT NULL DEFAULT 0,
  tr_AuxArtKey INTEGER,
  tr_CostArtKey INTEGER,
  tr_Tag1 INTEGER, tr_Tag2 INTEGER, tr_Tag3 INTEGER, tr_Tag4 INTEGER, tr_Tag5 INTEGER,
  tr_Tag6 INTEGER, tr_Tag7 INTEGER, tr_Tag8 INTEGER, tr_Tag9 INTEGER, tr_Tag10 INTEGER,
  tr_Tag11 INTEGER, tr_Tag12 INTEGER, tr_Tag13 INTEGER, tr_Tag14 INTEGER, tr_Tag15 INTEGER,
  CONSTRAINT "CK__Transes_Amount" CHECK (tr_Deb >= 0 AND tr_Cre >= 0 AND (tr_Deb = 0 OR tr_Cre = 0)),
  CONSTRAINT "CK__Transes_Curr" CHECK (tr_CurrAmount IS NULL OR tr_Curr IS NOT NULL),
  CONSTRAINT "CK__Transes_Unit" CHECK (tr_UnitAmount IS NULL OR tr_Unit IS NOT NULL),
  CONSTRAINT "CK__Transes_ParentKey" CHECK (tr_ParentKey IS NULL OR tr_TotalState = 0),
  CONSTRAINT "FK__Transes__Arts" FOREIGN KEY (tr_ArtKey) REFERENCES _Arts (art_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__Transes__Accs" FOREIGN KEY (tr_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__Transes__Dets1" FOREIGN KEY (tr_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Transes__Dets2" FOREIGN KEY (tr_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Transes__Dets3" FOREIGN KEY (tr_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Transes__Dets4" FOREIGN KEY (tr_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Transes__Dets5" FOREIGN KEY (tr_Det5Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Transes__Transes" FOREIGN KEY (tr_ParentKey) REFERENCES _Transes (tr_Key),
  CONSTRAINT "FK__Transes__CurrUnits" FOREIGN KEY (tr_Curr) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__Transes__Units" FOREIGN KEY (tr_Unit) REFERENCES _Units (ut_Num))
GO
CREATE INDEX "IX__Transes_ArtOrder" ON _Transes (tr_ArtKey, tr_Order)
GO
CREATE INDEX "IX__Transes_AccKey" ON _Transes (tr_AccKey)
GO
CREATE INDEX "IX__Transes_ParentKey" ON _Transes (tr_ParentKey)
GO
/*
  zsf_TransesBySW(bits): every line with tr_EffArtKey set to the voucher the
  chosen owning modules see: the auxiliary voucher when the line has one and
  the bit of its module (2 to the power of tr_OwnerSW) is in bits, else the
  line's own. The row keeps the table's type, so columns added later come
  along. SQLite: the server writes the same rows as a subquery.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_TransesBySW(ABits integer) RETURNS SETOF _Transes
LANGUAGE sql STABLE AS $$
  SELECT (jsonb_populate_record(t, jsonb_build_object('tr_effartkey',
    CASE WHEN t.tr_AuxArtKey IS NOT NULL AND (ABits & (1 << t.tr_OwnerSW)) <> 0 THEN t.tr_AuxArtKey ELSE t.tr_ArtKey END))).*
  FROM _Transes t $$
GO
--#endif
GO
/*
  zsf_CodeMatch(group, code): 1 when the code belongs to the group, that is
  begins with the group's code (the code itself included), else 0. The
  classified balance prints match their levels with it. SQLite has it as a
  function of the server. The schema's functions that only compute from
  their arguments are declared PARALLEL SAFE: a call of one that is not keeps
  the statement that makes it from a parallel plan, even where it is inlined.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_CodeMatch(AGroup text, ACode text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT CASE WHEN left(ACode, length(AGroup)) = AGroup THEN 1 ELSE 0 END $$
GO
--#endif
/*
  Money arithmetic on the stored counts of ten-thousandths, for statements
  written in the SQL both backends share: zsf_MoneyMul(a, b) the product of
  two amounts rounded half away from zero, zsf_MoneyDiv(a, b) their quotient
  as an amount with the fraction beyond four decimals cut off (as SQL Server
  computes money), zsf_MoneyMulDiv(a, b, c) a x b / c rounded half away from
  zero. Exact in NUMERIC: the divisor gets 20 decimals, so the quotient is
  never rounded twice. A zero divisor is an error. SQLite has them as
  functions of every connection.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_MoneyMul(A bigint, B bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CAST(round(CAST(A AS numeric) * B * 0.0001) AS bigint) $$
GO
CREATE OR REPLACE FUNCTION zsf_MoneyDiv(A bigint, B bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CAST(trunc(CAST(A AS numeric) * 10000 / CAST(B AS numeric(39, 20))) AS bigint) $$
GO
CREATE OR REPLACE FUNCTION zsf_MoneyMulDiv(A bigint, B numeric, C numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CAST(round(CAST(A AS numeric) * B / CAST(C AS numeric(39, 20))) AS bigint) $$
GO
--#endif
/*
  Tables of the older DOS accounting system (KDM) that a database converted
  from it still holds: its code-pattern sets and its reconciliation data.
  Version 102 converts the sets and the names of the reconciliation marks
  and drops these tables.
*/
CREATE TABLE _KDMAccCodeSets (
  kacs_Key {IDENTITY},
  kacs_Name VARCHAR(100))
GO
CREATE TABLE _KDMAccCodeSetLines (
  kacsl_Key {IDENTITY},
  kacsl_SetKey INTEGER NOT NULL,
  kacsl_Code VARCHAR(255),
  kacsl_Name VARCHAR(255),
  CONSTRAINT "FK__KDMAccCodeSetLines__KDMAccCodeSets" FOREIGN KEY (kacsl_SetKey) REFERENCES _KDMAccCodeSets (kacs_Key) ON DELETE CASCADE)
GO
CREATE TABLE _KDMDetCodeSets (
  kdcs_Key {IDENTITY},
  kdcs_Name VARCHAR(100))
GO
CREATE TABLE _KDMDetCodeSetLines (
  kdcsl_Key {IDENTITY},
  kdcsl_SetKey INTEGER NOT NULL,
  kdcsl_Code VARCHAR(255),
  kdcsl_Name VARCHAR(255),
  CONSTRAINT "FK__KDMDetCodeSetLines__KDMDetCodeSets" FOREIGN KEY (kdcsl_SetKey) REFERENCES _KDMDetCodeSets (kdcs_Key) ON DELETE CASCADE)
GO
-- The eight reconciliation marks of the older system, in their order.
CREATE TABLE _KDMReconBits (
  krb_Key {IDENTITY},
  krb_Name VARCHAR(100))
GO
CREATE TABLE _KDMBankTranses (
  kbt_Key {IDENTITY})
GO
CREATE TABLE _KDMSavedRecons (
  ksr_Key {IDENTITY})
GO
CREATE TABLE _KDMSavedReconTranses (
  ksrt_Key {IDENTITY},
  ksrt_ReconKey INTEGER NOT NULL,
  CONSTRAINT "FK__KDMSavedReconTranses__KDMSavedRecons" FOREIGN KEY (ksrt_ReconKey) REFERENCES _KDMSavedRecons (ksr_Key) ON DELETE CASCADE)
