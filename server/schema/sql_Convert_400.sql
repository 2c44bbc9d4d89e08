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
-- Payroll: every value of a person is a field the users define, in one
-- definition table per kind (personnel base information, monthly
-- variables, main salary fields, event fields); a field's number names
-- the column that holds its values. Determinant groups and their members
-- give the values of determinant fields.
CREATE TABLE _WEnumGroups (
  eg_Key {IDENTITY},
  eg_Code INTEGER NOT NULL,
  eg_Name VARCHAR(255) NOT NULL,
  eg_OName VARCHAR(255),
  eg_HasLookup {BOOL} NOT NULL DEFAULT 0,
  eg_Note {TEXT})
GO
CREATE UNIQUE INDEX "IX__WEnumGroups_Code" ON _WEnumGroups (eg_Code)
GO
CREATE TABLE _WEnums (
  en_Key {IDENTITY},
  en_GroupKey INTEGER NOT NULL,
  en_Code INTEGER NOT NULL,
  en_Name VARCHAR(255) NOT NULL,
  en_OName VARCHAR(255),
  en_DetKey INTEGER,
  en_AccKey INTEGER,
  en_Note {TEXT},
  CONSTRAINT "FK__WEnums__WEnumGroups" FOREIGN KEY (en_GroupKey) REFERENCES _WEnumGroups (eg_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__WEnums__Dets" FOREIGN KEY (en_DetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WEnums__Accs" FOREIGN KEY (en_AccKey) REFERENCES _Accs (acc_Key))
GO
CREATE UNIQUE INDEX "IX__WEnums_GroupCode" ON _WEnums (en_GroupKey, en_Code)
GO
CREATE TABLE _WFixDef (
  fd_Key {IDENTITY},
  fd_Order INTEGER NOT NULL DEFAULT 0,
  fd_Num INTEGER NOT NULL,
  fd_Name VARCHAR(255) NOT NULL,
  fd_OName VARCHAR(255),
  fd_DataType INTEGER NOT NULL DEFAULT 0,
  fd_StrLen INTEGER,
  fd_EnumGroupKey INTEGER,
  fd_CurrUnitFieldKey INTEGER,
  fd_AmntUnitFieldKey INTEGER,
  fd_Kind INTEGER NOT NULL DEFAULT 0,
  fd_Nullable {BOOL} NOT NULL DEFAULT 1,
  fd_RangeCtrl INTEGER NOT NULL DEFAULT 0,
  fd_MinInt INTEGER,
  fd_MaxInt INTEGER,
  fd_MinFloat {FLOAT},
  fd_MaxFloat {FLOAT},
  fd_MinCurr {MONEY},
  fd_MaxCurr {MONEY},
  fd_MinDate {DATETIME},
  fd_MaxDate {DATETIME},
  fd_MinTime {DATETIME},
  fd_MaxTime {DATETIME},
  fd_MinDateTime {DATETIME},
  fd_MaxDateTime {DATETIME},
  fd_MinDuration {FLOAT},
  fd_MaxDuration {FLOAT},
  fd_DefInt INTEGER,
  fd_DefFloat {FLOAT},
  fd_DefDate {DATETIME},
  fd_DefTime {DATETIME},
  fd_DefDateTime {DATETIME},
  fd_DefEnum INTEGER,
  fd_DefCurrUnit INTEGER,
  fd_DefAmntUnit INTEGER,
  fd_DefDuration {FLOAT},
  fd_DefStr VARCHAR(255),
  fd_Note {TEXT},
  fd_IsPickList {BOOL} NOT NULL DEFAULT 0,
  fd_PickList {TEXT},
  CONSTRAINT "CK__WFixDef_DataType" CHECK (fd_DataType BETWEEN 0 AND 13),
  CONSTRAINT "CK__WFixDef_Kind" CHECK (fd_Kind >= 0),
  CONSTRAINT "CK__WFixDef_RangeCtrl" CHECK (fd_RangeCtrl BETWEEN 0 AND 3),
  CONSTRAINT "CK__WFixDef_StrLen" CHECK ((fd_DataType <> 9) OR (fd_StrLen BETWEEN 1 AND 4000)),
  CONSTRAINT "CK__WFixDef_NullStrLen" CHECK ((fd_DataType = 9) OR (fd_StrLen IS NULL) OR (fd_StrLen = 0)),
  CONSTRAINT "CK__WFixDef_NullMinInt" CHECK ((fd_DataType IN (5)) OR (fd_MinInt IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxInt" CHECK ((fd_DataType IN (5)) OR (fd_MaxInt IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMinFloat" CHECK ((fd_DataType IN (4)) OR (fd_MinFloat IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxFloat" CHECK ((fd_DataType IN (4)) OR (fd_MaxFloat IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMinCurr" CHECK ((fd_DataType IN (0, 1, 2, 3)) OR (fd_MinCurr IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxCurr" CHECK ((fd_DataType IN (0, 1, 2, 3)) OR (fd_MaxCurr IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMinDate" CHECK ((fd_DataType IN (10)) OR (fd_MinDate IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxDate" CHECK ((fd_DataType IN (10)) OR (fd_MaxDate IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMinTime" CHECK ((fd_DataType IN (11)) OR (fd_MinTime IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxTime" CHECK ((fd_DataType IN (11)) OR (fd_MaxTime IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMinDateTime" CHECK ((fd_DataType IN (12)) OR (fd_MinDateTime IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxDateTime" CHECK ((fd_DataType IN (12)) OR (fd_MaxDateTime IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMinDuration" CHECK ((fd_DataType IN (13)) OR (fd_MinDuration IS NULL)),
  CONSTRAINT "CK__WFixDef_NullMaxDuration" CHECK ((fd_DataType IN (13)) OR (fd_MaxDuration IS NULL)),
  CONSTRAINT "CK__WFixDef_IntRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinInt IS NULL) OR (fd_MaxInt IS NULL) OR (fd_MinInt <= fd_MaxInt)),
  CONSTRAINT "CK__WFixDef_FloatRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinFloat IS NULL) OR (fd_MaxFloat IS NULL) OR (fd_MinFloat <= fd_MaxFloat)),
  CONSTRAINT "CK__WFixDef_CurrRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinCurr IS NULL) OR (fd_MaxCurr IS NULL) OR (fd_MinCurr <= fd_MaxCurr)),
  CONSTRAINT "CK__WFixDef_DateRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinDate IS NULL) OR (fd_MaxDate IS NULL) OR (fd_MinDate <= fd_MaxDate)),
  CONSTRAINT "CK__WFixDef_TimeRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinTime IS NULL) OR (fd_MaxTime IS NULL) OR (fd_MinTime <= fd_MaxTime)),
  CONSTRAINT "CK__WFixDef_DateTimeRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinDateTime IS NULL) OR (fd_MaxDateTime IS NULL) OR (fd_MinDateTime <= fd_MaxDateTime)),
  CONSTRAINT "CK__WFixDef_DurationRange" CHECK ((fd_RangeCtrl <> 3) OR (fd_MinDuration IS NULL) OR (fd_MaxDuration IS NULL) OR (fd_MinDuration <= fd_MaxDuration)),
  CONSTRAINT "CK__WFixDef_NullEnumGroupKey" CHECK ((fd_DataType = 6) OR (fd_EnumGroupKey IS NULL)),
  CONSTRAINT "CK__WFixDef_NotNullEnumGroupKey" CHECK ((fd_DataType <> 6) OR (fd_EnumGroupKey IS NOT NULL)),
  CONSTRAINT "CK__WFixDef_NullCurrUnitFieldKey" CHECK ((fd_DataType = 1) OR (fd_CurrUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WFixDef_NotNullCurrUnitFieldKey" CHECK ((fd_DataType <> 1) OR (fd_CurrUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFixDef_NullAmntUnitFieldKey" CHECK ((fd_DataType = 2) OR (fd_AmntUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WFixDef_NotNullAmntUnitFieldKey" CHECK ((fd_DataType <> 2) OR (fd_AmntUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFixDef_NotNullDefEnum" CHECK ((fd_DataType <> 6) OR (fd_Nullable <> 0) OR (fd_DefEnum IS NOT NULL)),
  CONSTRAINT "CK__WFixDef_NotNullDefCurrUnit" CHECK ((fd_DataType <> 7) OR (fd_Nullable <> 0) OR (fd_DefCurrUnit IS NOT NULL)),
  CONSTRAINT "CK__WFixDef_NotNullDefAmntUnit" CHECK ((fd_DataType <> 8) OR (fd_Nullable <> 0) OR (fd_DefAmntUnit IS NOT NULL)),
  CONSTRAINT "FK__WFixDef__WEnumGroups" FOREIGN KEY (fd_EnumGroupKey) REFERENCES _WEnumGroups (eg_Key),
  CONSTRAINT "FK__WFixDef__WFixDefCurrUnit" FOREIGN KEY (fd_CurrUnitFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFixDef__WFixDefAmntUnit" FOREIGN KEY (fd_AmntUnitFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFixDef__DefEnum" FOREIGN KEY (fd_DefEnum) REFERENCES _WEnums (en_Key),
  CONSTRAINT "FK__WFixDef__DefCurrUnit" FOREIGN KEY (fd_DefCurrUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__WFixDef__DefAmntUnit" FOREIGN KEY (fd_DefAmntUnit) REFERENCES _Units (ut_Num))
GO
CREATE UNIQUE INDEX "IX__WFixDef_Num" ON _WFixDef (fd_Num)
GO
CREATE TABLE _WWRDef (
  wrd_Key {IDENTITY},
  wrd_Order INTEGER NOT NULL DEFAULT 0,
  wrd_Num INTEGER NOT NULL,
  wrd_Name VARCHAR(255) NOT NULL,
  wrd_OName VARCHAR(255),
  wrd_DataType INTEGER NOT NULL DEFAULT 0,
  wrd_EnumGroupKey INTEGER,
  wrd_CurrUnitFieldKey INTEGER,
  wrd_AmntUnitFieldKey INTEGER,
  wrd_Nullable {BOOL} NOT NULL DEFAULT 1,
  wrd_RangeCtrl INTEGER NOT NULL DEFAULT 0,
  wrd_MinInt INTEGER,
  wrd_MaxInt INTEGER,
  wrd_MinFloat {FLOAT},
  wrd_MaxFloat {FLOAT},
  wrd_MinCurr {MONEY},
  wrd_MaxCurr {MONEY},
  wrd_MinDate {DATETIME},
  wrd_MaxDate {DATETIME},
  wrd_MinTime {DATETIME},
  wrd_MaxTime {DATETIME},
  wrd_MinDateTime {DATETIME},
  wrd_MaxDateTime {DATETIME},
  wrd_MinDuration {FLOAT},
  wrd_MaxDuration {FLOAT},
  wrd_DefInt INTEGER,
  wrd_DefFloat {FLOAT},
  wrd_DefDate {DATETIME},
  wrd_DefTime {DATETIME},
  wrd_DefDateTime {DATETIME},
  wrd_DefEnum INTEGER,
  wrd_DefCurrUnit INTEGER,
  wrd_DefAmntUnit INTEGER,
  wrd_DefDuration {FLOAT},
  wrd_Note {TEXT},
  wrd_IsPickList {BOOL} NOT NULL DEFAULT 0,
  wrd_PickList {TEXT},
  CONSTRAINT "CK__WWRDef_DataType" CHECK (wrd_DataType BETWEEN 0 AND 13),
  CONSTRAINT "CK__WWRDef_RangeCtrl" CHECK (wrd_RangeCtrl BETWEEN 0 AND 3),
  CONSTRAINT "CK__WWRDef_NullMinInt" CHECK ((wrd_DataType IN (5)) OR (wrd_MinInt IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxInt" CHECK ((wrd_DataType IN (5)) OR (wrd_MaxInt IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMinFloat" CHECK ((wrd_DataType IN (4)) OR (wrd_MinFloat IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxFloat" CHECK ((wrd_DataType IN (4)) OR (wrd_MaxFloat IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMinCurr" CHECK ((wrd_DataType IN (0, 1, 2, 3)) OR (wrd_MinCurr IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxCurr" CHECK ((wrd_DataType IN (0, 1, 2, 3)) OR (wrd_MaxCurr IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMinDate" CHECK ((wrd_DataType IN (10)) OR (wrd_MinDate IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxDate" CHECK ((wrd_DataType IN (10)) OR (wrd_MaxDate IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMinTime" CHECK ((wrd_DataType IN (11)) OR (wrd_MinTime IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxTime" CHECK ((wrd_DataType IN (11)) OR (wrd_MaxTime IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMinDateTime" CHECK ((wrd_DataType IN (12)) OR (wrd_MinDateTime IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxDateTime" CHECK ((wrd_DataType IN (12)) OR (wrd_MaxDateTime IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMinDuration" CHECK ((wrd_DataType IN (13)) OR (wrd_MinDuration IS NULL)),
  CONSTRAINT "CK__WWRDef_NullMaxDuration" CHECK ((wrd_DataType IN (13)) OR (wrd_MaxDuration IS NULL)),
  CONSTRAINT "CK__WWRDef_IntRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinInt IS NULL) OR (wrd_MaxInt IS NULL) OR (wrd_MinInt <= wrd_MaxInt)),
  CONSTRAINT "CK__WWRDef_FloatRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinFloat IS NULL) OR (wrd_MaxFloat IS NULL) OR (wrd_MinFloat <= wrd_MaxFloat)),
  CONSTRAINT "CK__WWRDef_CurrRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinCurr IS NULL) OR (wrd_MaxCurr IS NULL) OR (wrd_MinCurr <= wrd_MaxCurr)),
  CONSTRAINT "CK__WWRDef_DateRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinDate IS NULL) OR (wrd_MaxDate IS NULL) OR (wrd_MinDate <= wrd_MaxDate)),
  CONSTRAINT "CK__WWRDef_TimeRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinTime IS NULL) OR (wrd_MaxTime IS NULL) OR (wrd_MinTime <= wrd_MaxTime)),
  CONSTRAINT "CK__WWRDef_DateTimeRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinDateTime IS NULL) OR (wrd_MaxDateTime IS NULL) OR (wrd_MinDateTime <= wrd_MaxDateTime)),
  CONSTRAINT "CK__WWRDef_DurationRange" CHECK ((wrd_RangeCtrl <> 3) OR (wrd_MinDuration IS NULL) OR (wrd_MaxDuration IS NULL) OR (wrd_MinDuration <= wrd_MaxDuration)),
  CONSTRAINT "CK__WWRDef_NullEnumGroupKey" CHECK ((wrd_DataType = 6) OR (wrd_EnumGroupKey IS NULL)),
  CONSTRAINT "CK__WWRDef_NotNullEnumGroupKey" CHECK ((wrd_DataType <> 6) OR (wrd_EnumGroupKey IS NOT NULL)),
  CONSTRAINT "CK__WWRDef_NullCurrUnitFieldKey" CHECK ((wrd_DataType = 1) OR (wrd_CurrUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WWRDef_NotNullCurrUnitFieldKey" CHECK ((wrd_DataType <> 1) OR (wrd_CurrUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WWRDef_NullAmntUnitFieldKey" CHECK ((wrd_DataType = 2) OR (wrd_AmntUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WWRDef_NotNullAmntUnitFieldKey" CHECK ((wrd_DataType <> 2) OR (wrd_AmntUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WWRDef_NotNullDefEnum" CHECK ((wrd_DataType <> 6) OR (wrd_Nullable <> 0) OR (wrd_DefEnum IS NOT NULL)),
  CONSTRAINT "CK__WWRDef_NotNullDefCurrUnit" CHECK ((wrd_DataType <> 7) OR (wrd_Nullable <> 0) OR (wrd_DefCurrUnit IS NOT NULL)),
  CONSTRAINT "CK__WWRDef_NotNullDefAmntUnit" CHECK ((wrd_DataType <> 8) OR (wrd_Nullable <> 0) OR (wrd_DefAmntUnit IS NOT NULL)),
  CONSTRAINT "FK__WWRDef__WEnumGroups" FOREIGN KEY (wrd_EnumGroupKey) REFERENCES _WEnumGroups (eg_Key),
  CONSTRAINT "FK__WWRDef__WWRDefCurrUnit" FOREIGN KEY (wrd_CurrUnitFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WWRDef__WWRDefAmntUnit" FOREIGN KEY (wrd_AmntUnitFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WWRDef__DefEnum" FOREIGN KEY (wrd_DefEnum) REFERENCES _WEnums (en_Key),
  CONSTRAINT "FK__WWRDef__DefCurrUnit" FOREIGN KEY (wrd_DefCurrUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__WWRDef__DefAmntUnit" FOREIGN KEY (wrd_DefAmntUnit) REFERENCES _Units (ut_Num))
GO
CREATE UNIQUE INDEX "IX__WWRDef_Num" ON _WWRDef (wrd_Num)
GO
CREATE TABLE _WMainDef (
  md_Key {IDENTITY},
  md_Order INTEGER NOT NULL DEFAULT 0,
  md_Num INTEGER NOT NULL,
  md_Name VARCHAR(255) NOT NULL,
  md_OName VARCHAR(255),
  md_DataType INTEGER NOT NULL DEFAULT 0,
  md_EnumGroupKey INTEGER,
  md_CurrUnitFieldKey INTEGER,
  md_AmntUnitFieldKey INTEGER,
  md_Kind INTEGER NOT NULL DEFAULT 0,
  md_RefKind INTEGER NOT NULL DEFAULT 0,
  md_RefFixFieldKey INTEGER,
  md_RefWRFieldKey INTEGER,
  md_RemainInBP {BOOL} NOT NULL DEFAULT 0,
  md_Note {TEXT},
  md_IsPickList {BOOL} NOT NULL DEFAULT 0,
  md_PickList {TEXT},
  CONSTRAINT "CK__WMainDef_DataType" CHECK (md_DataType BETWEEN 0 AND 13),
  CONSTRAINT "CK__WMainDef_NullEnumGroupKey" CHECK ((md_DataType = 6) OR (md_EnumGroupKey IS NULL)),
  CONSTRAINT "CK__WMainDef_NotNullEnumGroupKey" CHECK ((md_DataType <> 6) OR (md_EnumGroupKey IS NOT NULL)),
  CONSTRAINT "CK__WMainDef_Kind" CHECK (md_Kind >= 0),
  CONSTRAINT "CK__WMainDef_RefKind" CHECK (md_RefKind BETWEEN 0 AND 2),
  CONSTRAINT "CK__WMainDef_NullRefFixFieldKey" CHECK ((md_RefKind = 1) OR (md_RefFixFieldKey IS NULL)),
  CONSTRAINT "CK__WMainDef_NotNullRefFixFieldKey" CHECK ((md_RefKind <> 1) OR (md_RefFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WMainDef_NullRefWRFieldKey" CHECK ((md_RefKind = 2) OR (md_RefWRFieldKey IS NULL)),
  CONSTRAINT "CK__WMainDef_NotNullRefWRFieldKey" CHECK ((md_RefKind <> 2) OR (md_RefWRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WMainDef_NullCurrUnitFieldKey" CHECK ((md_DataType = 1) OR (md_CurrUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WMainDef_NotNullCurrUnitFieldKey" CHECK ((md_DataType <> 1) OR (md_CurrUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WMainDef_NullAmntUnitFieldKey" CHECK ((md_DataType = 2) OR (md_AmntUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WMainDef_NotNullAmntUnitFieldKey" CHECK ((md_DataType <> 2) OR (md_AmntUnitFieldKey IS NOT NULL)),
  CONSTRAINT "FK__WMainDef__WEnumGroups" FOREIGN KEY (md_EnumGroupKey) REFERENCES _WEnumGroups (eg_Key),
  CONSTRAINT "FK__WMainDef__WMainDefCurrUnit" FOREIGN KEY (md_CurrUnitFieldKey) REFERENCES _WMainDef (md_Key),
  CONSTRAINT "FK__WMainDef__WMainDefAmntUnit" FOREIGN KEY (md_AmntUnitFieldKey) REFERENCES _WMainDef (md_Key),
  CONSTRAINT "FK__WMainDef__WFixDef" FOREIGN KEY (md_RefFixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WMainDef__WWRDef" FOREIGN KEY (md_RefWRFieldKey) REFERENCES _WWRDef (wrd_Key))
GO
CREATE UNIQUE INDEX "IX__WMainDef_Num" ON _WMainDef (md_Num)
GO
-- The payroll event kinds; each kind's events are kept in a table of its
-- own, _WTransInf followed by the kind's key.
CREATE TABLE _WTransKinds (
  trk_Key {IDENTITY},
  trk_Code INTEGER,
  trk_Name VARCHAR(255),
  trk_OName VARCHAR(255),
  trk_Restricted {BOOL} NOT NULL DEFAULT 0,
  trk_DefSeries INTEGER NOT NULL DEFAULT 1,
  trk_Note {TEXT})
GO
CREATE UNIQUE INDEX "IX__WTransKinds_Code" ON _WTransKinds (trk_Code)
GO
CREATE TABLE _WTransDef (
  trd_Key {IDENTITY},
  trd_Order INTEGER NOT NULL DEFAULT 0,
  trd_Num INTEGER NOT NULL,
  trd_Name VARCHAR(255) NOT NULL,
  trd_OName VARCHAR(255),
  trd_DataType INTEGER NOT NULL DEFAULT 0,
  trd_StrLen INTEGER,
  trd_EnumGroupKey INTEGER,
  trd_CurrUnitFieldKey INTEGER,
  trd_AmntUnitFieldKey INTEGER,
  trd_TransKindKey INTEGER NOT NULL,
  trd_Nullable {BOOL} NOT NULL DEFAULT 1,
  trd_RangeCtrl INTEGER NOT NULL DEFAULT 0,
  trd_MinInt INTEGER,
  trd_MaxInt INTEGER,
  trd_MinFloat {FLOAT},
  trd_MaxFloat {FLOAT},
  trd_MinCurr {MONEY},
  trd_MaxCurr {MONEY},
  trd_MinDate {DATETIME},
  trd_MaxDate {DATETIME},
  trd_MinTime {DATETIME},
  trd_MaxTime {DATETIME},
  trd_MinDateTime {DATETIME},
  trd_MaxDateTime {DATETIME},
  trd_MinDuration {FLOAT},
  trd_MaxDuration {FLOAT},
  trd_DefInt INTEGER,
  trd_DefFloat {FLOAT},
  trd_DefDate {DATETIME},
  trd_DefTime {DATETIME},
  trd_DefDateTime {DATETIME},
  trd_DefEnum INTEGER,
  trd_DefCurrUnit INTEGER,
  trd_DefAmntUnit INTEGER,
  trd_DefDuration {FLOAT},
  trd_DefStr VARCHAR(255),
  trd_Note {TEXT},
  trd_IsPickList {BOOL} NOT NULL DEFAULT 0,
  trd_PickList {TEXT},
  CONSTRAINT "CK__WTransDef_DataType" CHECK (trd_DataType BETWEEN 0 AND 13),
  CONSTRAINT "CK__WTransDef_RangeCtrl" CHECK (trd_RangeCtrl BETWEEN 0 AND 3),
  CONSTRAINT "CK__WTransDef_StrLen" CHECK ((trd_DataType <> 9) OR (trd_StrLen BETWEEN 1 AND 4000)),
  CONSTRAINT "CK__WTransDef_NullStrLen" CHECK ((trd_DataType = 9) OR (trd_StrLen IS NULL) OR (trd_StrLen = 0)),
  CONSTRAINT "CK__WTransDef_NullMinInt" CHECK ((trd_DataType IN (5)) OR (trd_MinInt IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxInt" CHECK ((trd_DataType IN (5)) OR (trd_MaxInt IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMinFloat" CHECK ((trd_DataType IN (4)) OR (trd_MinFloat IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxFloat" CHECK ((trd_DataType IN (4)) OR (trd_MaxFloat IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMinCurr" CHECK ((trd_DataType IN (0, 1, 2, 3)) OR (trd_MinCurr IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxCurr" CHECK ((trd_DataType IN (0, 1, 2, 3)) OR (trd_MaxCurr IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMinDate" CHECK ((trd_DataType IN (10)) OR (trd_MinDate IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxDate" CHECK ((trd_DataType IN (10)) OR (trd_MaxDate IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMinTime" CHECK ((trd_DataType IN (11)) OR (trd_MinTime IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxTime" CHECK ((trd_DataType IN (11)) OR (trd_MaxTime IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMinDateTime" CHECK ((trd_DataType IN (12)) OR (trd_MinDateTime IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxDateTime" CHECK ((trd_DataType IN (12)) OR (trd_MaxDateTime IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMinDuration" CHECK ((trd_DataType IN (13)) OR (trd_MinDuration IS NULL)),
  CONSTRAINT "CK__WTransDef_NullMaxDuration" CHECK ((trd_DataType IN (13)) OR (trd_MaxDuration IS NULL)),
  CONSTRAINT "CK__WTransDef_IntRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinInt IS NULL) OR (trd_MaxInt IS NULL) OR (trd_MinInt <= trd_MaxInt)),
  CONSTRAINT "CK__WTransDef_FloatRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinFloat IS NULL) OR (trd_MaxFloat IS NULL) OR (trd_MinFloat <= trd_MaxFloat)),
  CONSTRAINT "CK__WTransDef_CurrRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinCurr IS NULL) OR (trd_MaxCurr IS NULL) OR (trd_MinCurr <= trd_MaxCurr)),
  CONSTRAINT "CK__WTransDef_DateRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinDate IS NULL) OR (trd_MaxDate IS NULL) OR (trd_MinDate <= trd_MaxDate)),
  CONSTRAINT "CK__WTransDef_TimeRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinTime IS NULL) OR (trd_MaxTime IS NULL) OR (trd_MinTime <= trd_MaxTime)),
  CONSTRAINT "CK__WTransDef_DateTimeRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinDateTime IS NULL) OR (trd_MaxDateTime IS NULL) OR (trd_MinDateTime <= trd_MaxDateTime)),
  CONSTRAINT "CK__WTransDef_DurationRange" CHECK ((trd_RangeCtrl <> 3) OR (trd_MinDuration IS NULL) OR (trd_MaxDuration IS NULL) OR (trd_MinDuration <= trd_MaxDuration)),
  CONSTRAINT "CK__WTransDef_NullEnumGroupKey" CHECK ((trd_DataType = 6) OR (trd_EnumGroupKey IS NULL)),
  CONSTRAINT "CK__WTransDef_NotNullEnumGroupKey" CHECK ((trd_DataType <> 6) OR (trd_EnumGroupKey IS NOT NULL)),
  CONSTRAINT "CK__WTransDef_NullCurrUnitFieldKey" CHECK ((trd_DataType = 1) OR (trd_CurrUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WTransDef_NotNullCurrUnitFieldKey" CHECK ((trd_DataType <> 1) OR (trd_CurrUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransDef_NullAmntUnitFieldKey" CHECK ((trd_DataType = 2) OR (trd_AmntUnitFieldKey IS NULL)),
  CONSTRAINT "CK__WTransDef_NotNullAmntUnitFieldKey" CHECK ((trd_DataType <> 2) OR (trd_AmntUnitFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WTransDef_NotNullDefEnum" CHECK ((trd_DataType <> 6) OR (trd_Nullable <> 0) OR (trd_DefEnum IS NOT NULL)),
  CONSTRAINT "CK__WTransDef_NotNullDefCurrUnit" CHECK ((trd_DataType <> 7) OR (trd_Nullable <> 0) OR (trd_DefCurrUnit IS NOT NULL)),
  CONSTRAINT "CK__WTransDef_NotNullDefAmntUnit" CHECK ((trd_DataType <> 8) OR (trd_Nullable <> 0) OR (trd_DefAmntUnit IS NOT NULL)),
  CONSTRAINT "FK__WTransDef__WEnumGroups" FOREIGN KEY (trd_EnumGroupKey) REFERENCES _WEnumGroups (eg_Key),
  CONSTRAINT "FK__WTransDef__WTransDefCurrUnit" FOREIGN KEY (trd_CurrUnitFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WTransDef__WTransDefAmntUnit" FOREIGN KEY (trd_AmntUnitFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WTransDef__DefEnum" FOREIGN KEY (trd_DefEnum) REFERENCES _WEnums (en_Key),
  CONSTRAINT "FK__WTransDef__DefCurrUnit" FOREIGN KEY (trd_DefCurrUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__WTransDef__DefAmntUnit" FOREIGN KEY (trd_DefAmntUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__WTransDef__WTransKinds" FOREIGN KEY (trd_TransKindKey) REFERENCES _WTransKinds (trk_Key))
GO
CREATE UNIQUE INDEX "IX__WTransDef_Num" ON _WTransDef (trd_Num)
GO
-- Programs live in three columns of the row that owns them: source,
-- byte code and symbol list, with who wrote them and when. A
-- calculation method of a month holds its post and depost programs and
-- its constants table.
CREATE TABLE _WSysPrgs (
  sp_Key {IDENTITY},
  sp_Month INTEGER NOT NULL,
  sp_PostSrc {TEXT},
  sp_PostZex {BLOB},
  sp_PostSymbols {TEXT},
  sp_PostInserter INTEGER,
  sp_PostModifier INTEGER,
  sp_PostDateTime {DATETIME},
  sp_PostModifyDateTime {DATETIME},
  sp_DepostSrc {TEXT},
  sp_DepostZex {BLOB},
  sp_DepostSymbols {TEXT},
  sp_DepostInserter INTEGER,
  sp_DepostModifier INTEGER,
  sp_DepostDateTime {DATETIME},
  sp_DepostModifyDateTime {DATETIME},
  sp_TC {TEXT},
  sp_TCInserter INTEGER,
  sp_TCModifier INTEGER,
  sp_TCDateTime {DATETIME},
  sp_TCModifyDateTime {DATETIME},
  sp_Note {TEXT},
  CONSTRAINT "CK__WSysPrgs_Month" CHECK (sp_Month > 0),
  CONSTRAINT "FK__WSysPrgs__PostInserter" FOREIGN KEY (sp_PostInserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WSysPrgs__PostModifier" FOREIGN KEY (sp_PostModifier) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WSysPrgs__DepostInserter" FOREIGN KEY (sp_DepostInserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WSysPrgs__DepostModifier" FOREIGN KEY (sp_DepostModifier) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WSysPrgs__TCInserter" FOREIGN KEY (sp_TCInserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WSysPrgs__TCModifier" FOREIGN KEY (sp_TCModifier) REFERENCES _Users (u_Num))
GO
CREATE UNIQUE INDEX "IX__WSysPrgs_Month" ON _WSysPrgs (sp_Month)
GO
-- The additional processes that worksheets run over their rows.
CREATE TABLE _WProcessDef (
  pd_Key {IDENTITY},
  pd_Code INTEGER NOT NULL,
  pd_Name VARCHAR(255) NOT NULL,
  pd_OName VARCHAR(255),
  pd_PrgSrc {TEXT},
  pd_PrgZex {BLOB},
  pd_PrgSymbols {TEXT},
  pd_PrgInserter INTEGER,
  pd_PrgModifier INTEGER,
  pd_PrgDateTime {DATETIME},
  pd_PrgModifyDateTime {DATETIME},
  pd_Note {TEXT},
  CONSTRAINT "FK__WProcessDef__PrgInserter" FOREIGN KEY (pd_PrgInserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WProcessDef__PrgModifier" FOREIGN KEY (pd_PrgModifier) REFERENCES _Users (u_Num))
GO
CREATE UNIQUE INDEX "IX__WProcessDef_Code" ON _WProcessDef (pd_Code)
GO
-- The other payroll programs: those of reports, forms and templates.
CREATE TABLE _WOtherPrgs (
  op_Key {IDENTITY},
  op_Code INTEGER NOT NULL,
  op_Name VARCHAR(255) NOT NULL,
  op_OName VARCHAR(255),
  op_Src {TEXT},
  op_Zex {BLOB},
  op_Symbols {TEXT},
  op_Inserter INTEGER,
  op_Modifier INTEGER,
  op_DateTime {DATETIME},
  op_ModifyDateTime {DATETIME},
  op_Note {TEXT},
  CONSTRAINT "FK__WOtherPrgs__Inserter" FOREIGN KEY (op_Inserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WOtherPrgs__Modifier" FOREIGN KEY (op_Modifier) REFERENCES _Users (u_Num))
GO
CREATE UNIQUE INDEX "IX__WOtherPrgs_Code" ON _WOtherPrgs (op_Code)
GO
-- The organisation-unit tree; a unit's full code and level are kept by the
-- server from its parent's.
CREATE TABLE _WOrgUnits (
  ou_Key {IDENTITY},
  ou_ParentKey INTEGER,
  ou_Num INTEGER NOT NULL,
  ou_Code VARCHAR(255),
  ou_Level INTEGER NOT NULL DEFAULT 1,
  ou_CDC INTEGER NOT NULL DEFAULT 0,
  ou_DCC {BOOL} NOT NULL DEFAULT 0,
  ou_Name VARCHAR(255) NOT NULL,
  ou_OName VARCHAR(255),
  ou_DefDept INTEGER,
  ou_Note {TEXT},
  CONSTRAINT "CK__WOrgUnits_CDC" CHECK (ou_CDC BETWEEN 0 AND 9),
  CONSTRAINT "FK__WOrgUnits__WOrgUnits" FOREIGN KEY (ou_ParentKey) REFERENCES _WOrgUnits (ou_Key),
  CONSTRAINT "FK__WOrgUnits__Depts" FOREIGN KEY (ou_DefDept) REFERENCES _Depts (dpt_Num))
GO
-- First-level units have no parent: they count as children of 0.
CREATE UNIQUE INDEX "IX__WOrgUnits_ParentKeyNum" ON _WOrgUnits ((COALESCE(ou_ParentKey, 0)), ou_Num)
GO
-- Payroll vouchers (owner module 4): the voucher's wage kind, and on the
-- lines the voucher maker writes their wage kind (a manual line has none).
ALTER TABLE _Arts ADD COLUMN art_WageKind INTEGER
GO
ALTER TABLE _Transes ADD COLUMN tr_WageKind INTEGER
GO
-- The payroll data: personnel (_WFixInf), the salary calculation runs and
-- the main salary records they stored (_WMainLog, _WMainInf), the back-pay
-- runs and their records (_WBPLog, _WBPInf) and the back-pay worksheet
-- (_WBPWRInf). Each field definition adds its value columns to the tables
-- of its groups; the event tables (_WTransInf followed by the kind's key)
-- are made with their kinds.
CREATE TABLE _WFixInf (
  fi_Key {IDENTITY},
  fi_Num BIGINT NOT NULL,
  fi_CardNum BIGINT NOT NULL,
  fi_Surname VARCHAR(255) NOT NULL,
  fi_Name VARCHAR(100) NOT NULL,
  fi_Surname_Name VARCHAR(357),
  fi_Name_Surname VARCHAR(357),
  fi_OSurname VARCHAR(255),
  fi_OName VARCHAR(100),
  fi_DetKey INTEGER,
  fi_ICKey INTEGER,
  fi_Dept INTEGER NOT NULL,
  fi_OrgUnitKey INTEGER NOT NULL,
  fi_Note {TEXT},
  fi_Image {BLOB},
  CONSTRAINT "FK__WFixInf__Dets" FOREIGN KEY (fi_DetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WFixInf__InvCenters" FOREIGN KEY (fi_ICKey) REFERENCES _InvCenters (ic_Key),
  CONSTRAINT "FK__WFixInf__Depts" FOREIGN KEY (fi_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__WFixInf__WOrgUnits" FOREIGN KEY (fi_OrgUnitKey) REFERENCES _WOrgUnits (ou_Key))
GO
CREATE UNIQUE INDEX "IX__WFixInf_Num" ON _WFixInf (fi_Num)
GO
CREATE UNIQUE INDEX "IX__WFixInf_CardNum" ON _WFixInf (fi_CardNum)
GO
CREATE INDEX "IX__WFixInf_Dept" ON _WFixInf (fi_Dept)
GO
-- The pictures of each person (scanned documents, photographs) in the
-- order the person's images screen shows them. The server stamps the
-- creator, the last modifier and their moments, and keeps each picture
-- within 1024 KB.
CREATE TABLE _WFixImages (
  fimg_Key {IDENTITY},
  fimg_FixKey INTEGER NOT NULL,
  fimg_Order INTEGER NOT NULL,
  fimg_Desc VARCHAR(255) NOT NULL,
  fimg_ODesc VARCHAR(255),
  fimg_DateTime {DATETIME} NOT NULL,
  fimg_Inserter INTEGER NOT NULL,
  fimg_ModifyDateTime {DATETIME},
  fimg_Modifier INTEGER,
  fimg_Note {TEXT},
  fimg_Image {BLOB},
  CONSTRAINT "FK__WFixImages__FixInf" FOREIGN KEY (fimg_FixKey) REFERENCES _WFixInf (fi_Key),
  CONSTRAINT "FK__WFixImages__Inserter" FOREIGN KEY (fimg_Inserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WFixImages__Modifier" FOREIGN KEY (fimg_Modifier) REFERENCES _Users (u_Num))
GO
CREATE INDEX "IX__WFixImages_FixKeyOrder" ON _WFixImages (fimg_FixKey, fimg_Order)
GO
-- The two orders of a person's names, as every list shows them.
--#if sqlite
CREATE TRIGGER ins_WFixInf_Names AFTER INSERT ON _WFixInf FOR EACH ROW
BEGIN
  UPDATE _WFixInf SET fi_Surname_Name = NEW.fi_Surname || '، ' || NEW.fi_Name,
    fi_Name_Surname = NEW.fi_Name || ' ' || NEW.fi_Surname WHERE fi_Key = NEW.fi_Key;
END
GO
CREATE TRIGGER upd_WFixInf_Names AFTER UPDATE OF fi_Surname, fi_Name, fi_Surname_Name, fi_Name_Surname ON _WFixInf
FOR EACH ROW
BEGIN
  UPDATE _WFixInf SET fi_Surname_Name = NEW.fi_Surname || '، ' || NEW.fi_Name,
    fi_Name_Surname = NEW.fi_Name || ' ' || NEW.fi_Surname WHERE fi_Key = NEW.fi_Key;
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WFixInf_Names() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.fi_Surname_Name := NEW.fi_Surname || '، ' || NEW.fi_Name;
  NEW.fi_Name_Surname := NEW.fi_Name || ' ' || NEW.fi_Surname;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WFixInf_Names BEFORE INSERT OR UPDATE ON _WFixInf
FOR EACH ROW EXECUTE FUNCTION trg_WFixInf_Names()
GO
--#endif
CREATE TABLE _WMainLog (
  ml_Key {IDENTITY},
  ml_DateTime {DATETIME} NOT NULL,
  ml_Inserter INTEGER NOT NULL,
  ml_Month INTEGER NOT NULL,
  ml_Desc VARCHAR(255) NOT NULL,
  ml_ODesc VARCHAR(255),
--#if sqlite
  ml_GUID VARCHAR(36) NOT NULL DEFAULT (lower(hex(randomblob(16)))),
--#else
  ml_GUID VARCHAR(36) NOT NULL DEFAULT (gen_random_uuid()::text),
--#endif
  CONSTRAINT "CK__WMainLog_Month" CHECK (ml_Month >= 1),
  CONSTRAINT "FK__WMainLog__Inserter" FOREIGN KEY (ml_Inserter) REFERENCES _Users (u_Num))
GO
CREATE INDEX "IX__WMainLog_Month" ON _WMainLog (ml_Month)
GO
CREATE TABLE _WBPLog (
  bpl_Key {IDENTITY},
  bpl_DateTime {DATETIME} NOT NULL,
  bpl_Inserter INTEGER NOT NULL,
  bpl_Month INTEGER NOT NULL,
  bpl_Desc VARCHAR(255) NOT NULL,
  bpl_ODesc VARCHAR(255),
--#if sqlite
  bpl_GUID VARCHAR(36) NOT NULL DEFAULT (lower(hex(randomblob(16)))),
--#else
  bpl_GUID VARCHAR(36) NOT NULL DEFAULT (gen_random_uuid()::text),
--#endif
  CONSTRAINT "CK__WBPLog_Month" CHECK (bpl_Month >= 1),
  CONSTRAINT "FK__WBPLog__Inserter" FOREIGN KEY (bpl_Inserter) REFERENCES _Users (u_Num))
GO
CREATE INDEX "IX__WBPLog_Month" ON _WBPLog (bpl_Month)
GO
-- One main salary record per person and month, stored by a run of that month.
CREATE TABLE _WMainInf (
  mi_Key {IDENTITY},
  mi_MainLogKey INTEGER NOT NULL,
  mi_FixKey INTEGER NOT NULL,
  mi_Dept INTEGER NOT NULL,
  mi_OrgUnitKey INTEGER NOT NULL,
  mi_Month INTEGER NOT NULL,
  mi_ArtKey INTEGER,
  mi_DateTime {DATETIME} NOT NULL,
  mi_IsClear {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__WMainInf__WMainLog" FOREIGN KEY (mi_MainLogKey) REFERENCES _WMainLog (ml_Key),
  CONSTRAINT "FK__WMainInf__WFixInf" FOREIGN KEY (mi_FixKey) REFERENCES _WFixInf (fi_Key),
  CONSTRAINT "FK__WMainInf__Depts" FOREIGN KEY (mi_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__WMainInf__WOrgUnits" FOREIGN KEY (mi_OrgUnitKey) REFERENCES _WOrgUnits (ou_Key),
  CONSTRAINT "FK__WMainInf__Arts" FOREIGN KEY (mi_ArtKey) REFERENCES _Arts (art_Key))
GO
CREATE UNIQUE INDEX "IX__WMainInf_FixKeyMonth" ON _WMainInf (mi_FixKey, mi_Month)
GO
CREATE INDEX "IX__WMainInf_MainLogKey" ON _WMainInf (mi_MainLogKey)
GO
CREATE INDEX "IX__WMainInf_Dept" ON _WMainInf (mi_Dept)
GO
-- A back-pay record: the differences one back-pay run found for one main
-- record, of its person and month.
CREATE TABLE _WBPInf (
  bpi_Key {IDENTITY},
  bpi_BPLogKey INTEGER NOT NULL,
  bpi_MainKey INTEGER NOT NULL,
  bpi_FixKey INTEGER NOT NULL,
  bpi_Dept INTEGER NOT NULL,
  bpi_OrgUnitKey INTEGER NOT NULL,
  bpi_Month INTEGER NOT NULL,
  bpi_ArtKey INTEGER,
  bpi_MainArtKey INTEGER,
  CONSTRAINT "CK__WBPInf_ArtKeys" CHECK ((bpi_ArtKey IS NULL) OR (bpi_MainArtKey IS NULL)),
  CONSTRAINT "FK__WBPInf__WBPLog" FOREIGN KEY (bpi_BPLogKey) REFERENCES _WBPLog (bpl_Key),
  CONSTRAINT "FK__WBPInf__WMainInf" FOREIGN KEY (bpi_MainKey) REFERENCES _WMainInf (mi_Key),
  CONSTRAINT "FK__WBPInf__WFixInf" FOREIGN KEY (bpi_FixKey) REFERENCES _WFixInf (fi_Key),
  CONSTRAINT "FK__WBPInf__Depts" FOREIGN KEY (bpi_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__WBPInf__WOrgUnits" FOREIGN KEY (bpi_OrgUnitKey) REFERENCES _WOrgUnits (ou_Key),
  CONSTRAINT "FK__WBPInf__Arts" FOREIGN KEY (bpi_ArtKey) REFERENCES _Arts (art_Key),
  CONSTRAINT "FK__WBPInf__MainArts" FOREIGN KEY (bpi_MainArtKey) REFERENCES _Arts (art_Key))
GO
CREATE UNIQUE INDEX "IX__WBPInf_FixKeyBPLogKey" ON _WBPInf (bpi_FixKey, bpi_BPLogKey)
GO
CREATE INDEX "IX__WBPInf_MainKey" ON _WBPInf (bpi_MainKey)
GO
CREATE INDEX "IX__WBPInf_BPLogKey" ON _WBPInf (bpi_BPLogKey)
GO
CREATE INDEX "IX__WBPInf_Dept" ON _WBPInf (bpi_Dept)
GO
-- A row of the back-pay worksheet: at most one per main record.
CREATE TABLE _WBPWRInf (
  bpwri_Key {IDENTITY},
  bpwri_MainKey INTEGER NOT NULL,
  bpwri_FixKey INTEGER NOT NULL,
  bpwri_Dept INTEGER NOT NULL,
  bpwri_OrgUnitKey INTEGER NOT NULL,
  bpwri_Month INTEGER NOT NULL,
  CONSTRAINT "FK__WBPWRInf__WMainInf" FOREIGN KEY (bpwri_MainKey) REFERENCES _WMainInf (mi_Key),
  CONSTRAINT "FK__WBPWRInf__WFixInf" FOREIGN KEY (bpwri_FixKey) REFERENCES _WFixInf (fi_Key),
  CONSTRAINT "FK__WBPWRInf__Depts" FOREIGN KEY (bpwri_Dept) REFERENCES _Depts (dpt_Num),
  CONSTRAINT "FK__WBPWRInf__WOrgUnits" FOREIGN KEY (bpwri_OrgUnitKey) REFERENCES _WOrgUnits (ou_Key))
GO
CREATE UNIQUE INDEX "IX__WBPWRInf_MainKey" ON _WBPWRInf (bpwri_MainKey)
GO
CREATE INDEX "IX__WBPWRInf_Dept" ON _WBPWRInf (bpwri_Dept)
GO
/*
  The month of a run never changes; a person and a record belong to an
  operational (leaf) organisation unit, a record to the month of its run; a record reflected in
  a payroll voucher stays; back-pay records and worksheet rows are of the
  person and month of their main record.
*/
--#if sqlite
CREATE TRIGGER upd_WMainLog_Month BEFORE UPDATE OF ml_Month ON _WMainLog FOR EACH ROW
WHEN NEW.ml_Month <> OLD.ml_Month
BEGIN SELECT RAISE(ABORT, '_WMainLogMonthReadOnly'); END
GO
CREATE TRIGGER upd_WBPLog_Month BEFORE UPDATE OF bpl_Month ON _WBPLog FOR EACH ROW
WHEN NEW.bpl_Month <> OLD.bpl_Month
BEGIN SELECT RAISE(ABORT, '_WBPLogMonthReadOnly'); END
GO
CREATE TRIGGER ins_WFixInf_Checks BEFORE INSERT ON _WFixInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_FixInfOrgUnitShouldBeLeaf') WHERE EXISTS (SELECT 1 FROM _WOrgUnits
    WHERE ou_Key = NEW.fi_OrgUnitKey AND ou_CDC <> 0);
END
GO
CREATE TRIGGER upd_WFixInf_Checks BEFORE UPDATE OF fi_OrgUnitKey ON _WFixInf FOR EACH ROW
WHEN NEW.fi_OrgUnitKey <> OLD.fi_OrgUnitKey
BEGIN
  SELECT RAISE(ABORT, '_FixInfOrgUnitShouldBeLeaf') WHERE EXISTS (SELECT 1 FROM _WOrgUnits
    WHERE ou_Key = NEW.fi_OrgUnitKey AND ou_CDC <> 0);
END
GO
CREATE TRIGGER ins_WMainInf_Checks BEFORE INSERT ON _WMainInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_MainInfMainLogMonthMismatch') WHERE EXISTS (SELECT 1 FROM _WMainLog
    WHERE ml_Key = NEW.mi_MainLogKey AND ml_Month <> NEW.mi_Month);
  SELECT RAISE(ABORT, '_MainInfOrgUnitShouldBeLeaf') WHERE EXISTS (SELECT 1 FROM _WOrgUnits
    WHERE ou_Key = NEW.mi_OrgUnitKey AND ou_CDC <> 0);
END
GO
CREATE TRIGGER upd_WMainInf_Checks BEFORE UPDATE ON _WMainInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_MainInfMainLogMonthMismatch') WHERE EXISTS (SELECT 1 FROM _WMainLog
    WHERE ml_Key = NEW.mi_MainLogKey AND ml_Month <> NEW.mi_Month);
  SELECT RAISE(ABORT, '_MainInfOrgUnitShouldBeLeaf') WHERE NEW.mi_OrgUnitKey <> OLD.mi_OrgUnitKey AND EXISTS (
    SELECT 1 FROM _WOrgUnits WHERE ou_Key = NEW.mi_OrgUnitKey AND ou_CDC <> 0);
  SELECT RAISE(ABORT, '_BPInfMainInfDataMismatch') WHERE (NEW.mi_FixKey <> OLD.mi_FixKey
    OR NEW.mi_Month <> OLD.mi_Month) AND EXISTS (SELECT 1 FROM _WBPInf WHERE bpi_MainKey = NEW.mi_Key);
  SELECT RAISE(ABORT, '_BPWRInfMainInfDataMismatch') WHERE (NEW.mi_FixKey <> OLD.mi_FixKey
    OR NEW.mi_Month <> OLD.mi_Month) AND EXISTS (SELECT 1 FROM _WBPWRInf WHERE bpwri_MainKey = NEW.mi_Key);
END
GO
CREATE TRIGGER del_WMainInf_Art BEFORE DELETE ON _WMainInf FOR EACH ROW
WHEN OLD.mi_ArtKey IS NOT NULL
BEGIN SELECT RAISE(ABORT, '_MainInfWithArtCantDelete'); END
GO
CREATE TRIGGER ins_WBPInf_Checks BEFORE INSERT ON _WBPInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_BPInfBPLogMonthMismatch') WHERE EXISTS (SELECT 1 FROM _WBPLog
    WHERE bpl_Key = NEW.bpi_BPLogKey AND bpl_Month <> NEW.bpi_Month);
  SELECT RAISE(ABORT, '_BPInfMainInfDataMismatch') WHERE EXISTS (SELECT 1 FROM _WMainInf
    WHERE mi_Key = NEW.bpi_MainKey AND (mi_FixKey <> NEW.bpi_FixKey OR mi_Month <> NEW.bpi_Month));
END
GO
CREATE TRIGGER upd_WBPInf_Checks BEFORE UPDATE ON _WBPInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_BPInfBPLogMonthMismatch') WHERE EXISTS (SELECT 1 FROM _WBPLog
    WHERE bpl_Key = NEW.bpi_BPLogKey AND bpl_Month <> NEW.bpi_Month);
  SELECT RAISE(ABORT, '_BPInfMainInfDataMismatch') WHERE EXISTS (SELECT 1 FROM _WMainInf
    WHERE mi_Key = NEW.bpi_MainKey AND (mi_FixKey <> NEW.bpi_FixKey OR mi_Month <> NEW.bpi_Month));
END
GO
CREATE TRIGGER ins_WBPWRInf_Checks BEFORE INSERT ON _WBPWRInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_BPWRInfMainInfDataMismatch') WHERE EXISTS (SELECT 1 FROM _WMainInf
    WHERE mi_Key = NEW.bpwri_MainKey AND (mi_FixKey <> NEW.bpwri_FixKey OR mi_Month <> NEW.bpwri_Month));
END
GO
CREATE TRIGGER upd_WBPWRInf_Checks BEFORE UPDATE ON _WBPWRInf FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_BPWRInfMainInfDataMismatch') WHERE EXISTS (SELECT 1 FROM _WMainInf
    WHERE mi_Key = NEW.bpwri_MainKey AND (mi_FixKey <> NEW.bpwri_FixKey OR mi_Month <> NEW.bpwri_Month));
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WFixInf_Checks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF (TG_OP = 'INSERT' OR NEW.fi_OrgUnitKey <> OLD.fi_OrgUnitKey) AND EXISTS (SELECT 1 FROM _WOrgUnits
      WHERE ou_Key = NEW.fi_OrgUnitKey AND ou_CDC <> 0) THEN
    RAISE EXCEPTION '_FixInfOrgUnitShouldBeLeaf';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WFixInf_Checks BEFORE INSERT OR UPDATE ON _WFixInf
FOR EACH ROW EXECUTE FUNCTION trg_WFixInf_Checks()
GO
CREATE OR REPLACE FUNCTION trg_WMainLog_Month() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.ml_Month <> OLD.ml_Month THEN
    RAISE EXCEPTION '_WMainLogMonthReadOnly';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WMainLog_Month BEFORE UPDATE ON _WMainLog
FOR EACH ROW EXECUTE FUNCTION trg_WMainLog_Month()
GO
CREATE OR REPLACE FUNCTION trg_WBPLog_Month() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.bpl_Month <> OLD.bpl_Month THEN
    RAISE EXCEPTION '_WBPLogMonthReadOnly';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_WBPLog_Month BEFORE UPDATE ON _WBPLog
FOR EACH ROW EXECUTE FUNCTION trg_WBPLog_Month()
GO
CREATE OR REPLACE FUNCTION trg_WMainInf_Checks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    IF OLD.mi_ArtKey IS NOT NULL THEN
      RAISE EXCEPTION '_MainInfWithArtCantDelete';
    END IF;
    RETURN OLD;
  END IF;
  IF EXISTS (SELECT 1 FROM _WMainLog WHERE ml_Key = NEW.mi_MainLogKey AND ml_Month <> NEW.mi_Month) THEN
    RAISE EXCEPTION '_MainInfMainLogMonthMismatch';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.mi_OrgUnitKey <> OLD.mi_OrgUnitKey) AND EXISTS (SELECT 1 FROM _WOrgUnits
      WHERE ou_Key = NEW.mi_OrgUnitKey AND ou_CDC <> 0) THEN
    RAISE EXCEPTION '_MainInfOrgUnitShouldBeLeaf';
  END IF;
  IF TG_OP = 'UPDATE' AND (NEW.mi_FixKey <> OLD.mi_FixKey OR NEW.mi_Month <> OLD.mi_Month) THEN
    IF EXISTS (SELECT 1 FROM _WBPInf WHERE bpi_MainKey = NEW.mi_Key) THEN
      RAISE EXCEPTION '_BPInfMainInfDataMismatch';
    END IF;
    IF EXISTS (SELECT 1 FROM _WBPWRInf WHERE bpwri_MainKey = NEW.mi_Key) THEN
      RAISE EXCEPTION '_BPWRInfMainInfDataMismatch';
    END IF;
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WMainInf_Checks BEFORE INSERT OR UPDATE OR DELETE ON _WMainInf
FOR EACH ROW EXECUTE FUNCTION trg_WMainInf_Checks()
GO
CREATE OR REPLACE FUNCTION trg_WBPInf_Checks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM _WBPLog WHERE bpl_Key = NEW.bpi_BPLogKey AND bpl_Month <> NEW.bpi_Month) THEN
    RAISE EXCEPTION '_BPInfBPLogMonthMismatch';
  END IF;
  IF EXISTS (SELECT 1 FROM _WMainInf WHERE mi_Key = NEW.bpi_MainKey
      AND (mi_FixKey <> NEW.bpi_FixKey OR mi_Month <> NEW.bpi_Month)) THEN
    RAISE EXCEPTION '_BPInfMainInfDataMismatch';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WBPInf_Checks BEFORE INSERT OR UPDATE ON _WBPInf
FOR EACH ROW EXECUTE FUNCTION trg_WBPInf_Checks()
GO
CREATE OR REPLACE FUNCTION trg_WBPWRInf_Checks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM _WMainInf WHERE mi_Key = NEW.bpwri_MainKey
      AND (mi_FixKey <> NEW.bpwri_FixKey OR mi_Month <> NEW.bpwri_Month)) THEN
    RAISE EXCEPTION '_BPWRInfMainInfDataMismatch';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WBPWRInf_Checks BEFORE INSERT OR UPDATE ON _WBPWRInf
FOR EACH ROW EXECUTE FUNCTION trg_WBPWRInf_Checks()
GO
--#endif
/*
  The stamp of the field definitions: a new random value whenever a row of
  a definition table (or an event kind) is written, by any connection, in
  the writer's transaction. A server keeps the field managers it loaded
  while the stamp it loaded them under stands; a value, never a counter,
  so that a change rolled back and another one made do not meet on one
  number.
*/
CREATE TABLE _WDefsStamp (
  wds_Key INTEGER NOT NULL PRIMARY KEY,
  wds_Stamp VARCHAR(32) NOT NULL,
  CONSTRAINT "CK__WDefsStamp_Key" CHECK (wds_Key = 1))
GO
--#if sqlite
INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
GO
CREATE TRIGGER ins_WFixDef_Stamp AFTER INSERT ON _WFixDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER upd_WFixDef_Stamp AFTER UPDATE ON _WFixDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER del_WFixDef_Stamp AFTER DELETE ON _WFixDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER ins_WWRDef_Stamp AFTER INSERT ON _WWRDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER upd_WWRDef_Stamp AFTER UPDATE ON _WWRDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER del_WWRDef_Stamp AFTER DELETE ON _WWRDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER ins_WMainDef_Stamp AFTER INSERT ON _WMainDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER upd_WMainDef_Stamp AFTER UPDATE ON _WMainDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER del_WMainDef_Stamp AFTER DELETE ON _WMainDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER ins_WTransKinds_Stamp AFTER INSERT ON _WTransKinds FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER upd_WTransKinds_Stamp AFTER UPDATE ON _WTransKinds FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER del_WTransKinds_Stamp AFTER DELETE ON _WTransKinds FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER ins_WTransDef_Stamp AFTER INSERT ON _WTransDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER upd_WTransDef_Stamp AFTER UPDATE ON _WTransDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
CREATE TRIGGER del_WTransDef_Stamp AFTER DELETE ON _WTransDef FOR EACH ROW
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, lower(hex(randomblob(16))))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
END
GO
--#else
INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, replace(gen_random_uuid()::text, '-', ''))
GO
CREATE OR REPLACE FUNCTION trg_WDefsStamp() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO _WDefsStamp (wds_Key, wds_Stamp) VALUES (1, replace(gen_random_uuid()::text, '-', ''))
    ON CONFLICT (wds_Key) DO UPDATE SET wds_Stamp = excluded.wds_Stamp;
  RETURN NULL;
END $$
GO
CREATE TRIGGER chg_WFixDef_Stamp AFTER INSERT OR UPDATE OR DELETE ON _WFixDef
FOR EACH ROW EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER trn_WFixDef_Stamp AFTER TRUNCATE ON _WFixDef
FOR EACH STATEMENT EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER chg_WWRDef_Stamp AFTER INSERT OR UPDATE OR DELETE ON _WWRDef
FOR EACH ROW EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER trn_WWRDef_Stamp AFTER TRUNCATE ON _WWRDef
FOR EACH STATEMENT EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER chg_WMainDef_Stamp AFTER INSERT OR UPDATE OR DELETE ON _WMainDef
FOR EACH ROW EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER trn_WMainDef_Stamp AFTER TRUNCATE ON _WMainDef
FOR EACH STATEMENT EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER chg_WTransKinds_Stamp AFTER INSERT OR UPDATE OR DELETE ON _WTransKinds
FOR EACH ROW EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER trn_WTransKinds_Stamp AFTER TRUNCATE ON _WTransKinds
FOR EACH STATEMENT EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER chg_WTransDef_Stamp AFTER INSERT OR UPDATE OR DELETE ON _WTransDef
FOR EACH ROW EXECUTE FUNCTION trg_WDefsStamp()
GO
CREATE TRIGGER trn_WTransDef_Stamp AFTER TRUNCATE ON _WTransDef
FOR EACH STATEMENT EXECUTE FUNCTION trg_WDefsStamp()
GO
--#endif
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
GO
-- Salary voucher patterns: how an accounting voucher is made from posted
-- payroll data (a program of auxiliary variables and ordered lines that
-- say where each voucher line's amount, currency amount and quantity come
-- from and how its account and details are found).
CREATE TABLE _WFinPats (
  fp_Key {IDENTITY},
  fp_Code INTEGER NOT NULL,
  fp_Kind INTEGER NOT NULL,
  fp_Name VARCHAR(255) NOT NULL,
  fp_OName VARCHAR(255),
  fp_PrgSrc {TEXT},
  fp_PrgZex {BLOB},
  fp_PrgSymbols {TEXT},
  fp_PrgDateTime {DATETIME},
  fp_PrgInserter INTEGER,
  fp_PrgModifyDateTime {DATETIME},
  fp_PrgModifier INTEGER,
  fp_Note {TEXT},
  CONSTRAINT "CK__WFinPats_Kind" CHECK (fp_Kind BETWEEN 0 AND 2),
  CONSTRAINT "FK__WFinPats__PrgInserter" FOREIGN KEY (fp_PrgInserter) REFERENCES _Users (u_Num),
  CONSTRAINT "FK__WFinPats__PrgModifier" FOREIGN KEY (fp_PrgModifier) REFERENCES _Users (u_Num))
GO
CREATE UNIQUE INDEX "IX__WFinPats_Code" ON _WFinPats (fp_Code)
GO
CREATE TABLE _WFinPatLines (
  fpl_Key {IDENTITY},
  fpl_FinPatKey INTEGER NOT NULL,
  fpl_Order INTEGER NOT NULL DEFAULT 0,
  fpl_ContentType INTEGER NOT NULL,
  fpl_ContentFixFieldKey INTEGER,
  fpl_ContentWRFieldKey INTEGER,
  fpl_ContentMainFieldKey INTEGER,
  fpl_ContentVar INTEGER,
  fpl_CurrContentType INTEGER NOT NULL DEFAULT 0,
  fpl_CurrContentFixFieldKey INTEGER,
  fpl_CurrContentWRFieldKey INTEGER,
  fpl_CurrContentMainFieldKey INTEGER,
  fpl_CurrContentVar INTEGER,
  fpl_CurrVarUnit INTEGER,
  fpl_AmntContentType INTEGER NOT NULL DEFAULT 0,
  fpl_AmntContentFixFieldKey INTEGER,
  fpl_AmntContentWRFieldKey INTEGER,
  fpl_AmntContentMainFieldKey INTEGER,
  fpl_AmntContentVar INTEGER,
  fpl_AmntVarUnit INTEGER,
  fpl_IsCredit {BOOL} NOT NULL,
  fpl_TransWageKind INTEGER NOT NULL DEFAULT 0,
  fpl_TotalState INTEGER NOT NULL DEFAULT 0,
  fpl_AccKey INTEGER,
  fpl_Det1Key INTEGER,
  fpl_Det2Key INTEGER,
  fpl_Det3Key INTEGER,
  fpl_Det4Key INTEGER,
  fpl_Det5Key INTEGER,
  fpl_AccSrc INTEGER NOT NULL DEFAULT 0,
  fpl_AccFixFieldKey INTEGER,
  fpl_AccCodePattern VARCHAR(255),
  fpl_Det1Src INTEGER NOT NULL DEFAULT 0,
  fpl_Det1FixFieldKey INTEGER,
  fpl_Det1CodePattern VARCHAR(255),
  fpl_Det2Src INTEGER NOT NULL DEFAULT 0,
  fpl_Det2FixFieldKey INTEGER,
  fpl_Det2CodePattern VARCHAR(255),
  fpl_Det3Src INTEGER NOT NULL DEFAULT 0,
  fpl_Det3FixFieldKey INTEGER,
  fpl_Det3CodePattern VARCHAR(255),
  fpl_Det4Src INTEGER NOT NULL DEFAULT 0,
  fpl_Det4FixFieldKey INTEGER,
  fpl_Det4CodePattern VARCHAR(255),
  fpl_Det5Src INTEGER NOT NULL DEFAULT 0,
  fpl_Det5FixFieldKey INTEGER,
  fpl_Det5CodePattern VARCHAR(255),
  fpl_UseStaffDet {BOOL} NOT NULL DEFAULT 0,
  fpl_StaffDetNum INTEGER NOT NULL,
  fpl_ErrorOnNoStaffDet {BOOL} NOT NULL DEFAULT 0,
  fpl_UseDTR {BOOL} NOT NULL DEFAULT 0,
  fpl_DTREnumFieldKey INTEGER,
  fpl_DTRValueFieldKey INTEGER,
  fpl_UseDTRAcc {BOOL} NOT NULL DEFAULT 0,
  fpl_ErrorOnNoDTRAcc {BOOL} NOT NULL DEFAULT 0,
  fpl_UseDTRDet {BOOL} NOT NULL DEFAULT 0,
  fpl_DTRDetNum INTEGER NOT NULL,
  fpl_ErrorOnNoDTRDet {BOOL} NOT NULL DEFAULT 0,
  fpl_UseEnum1 INTEGER NOT NULL DEFAULT 0,
  fpl_Enum1FixFieldKey INTEGER,
  fpl_Enum1WRFieldKey INTEGER,
  fpl_Enum1MainFieldKey INTEGER,
  fpl_UseEnum1Acc {BOOL} NOT NULL DEFAULT 0,
  fpl_ErrorOnNoEnum1Acc {BOOL} NOT NULL DEFAULT 0,
  fpl_UseEnum1Det {BOOL} NOT NULL DEFAULT 0,
  fpl_Enum1DetNum INTEGER NOT NULL,
  fpl_ErrorOnNoEnum1Det {BOOL} NOT NULL DEFAULT 0,
  fpl_UseEnum2 INTEGER NOT NULL DEFAULT 0,
  fpl_Enum2FixFieldKey INTEGER,
  fpl_Enum2WRFieldKey INTEGER,
  fpl_Enum2MainFieldKey INTEGER,
  fpl_UseEnum2Acc {BOOL} NOT NULL DEFAULT 0,
  fpl_ErrorOnNoEnum2Acc {BOOL} NOT NULL DEFAULT 0,
  fpl_UseEnum2Det {BOOL} NOT NULL DEFAULT 0,
  fpl_Enum2DetNum INTEGER NOT NULL,
  fpl_ErrorOnNoEnum2Det {BOOL} NOT NULL DEFAULT 0,
  fpl_TransDesc VARCHAR(255),
  CONSTRAINT "CK__WFinPatLines_ContentType" CHECK (fpl_ContentType BETWEEN 1 AND 6),
  CONSTRAINT "CK__WFinPatLines_ContentVar" CHECK (fpl_ContentVar BETWEEN 0 AND 259),
  CONSTRAINT "CK__WFinPatLines_NullContentFixFieldKey" CHECK ((fpl_ContentType = 1) OR (fpl_ContentFixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullContentFixFieldKey" CHECK (NOT (fpl_ContentType = 1) OR (fpl_ContentFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NullContentWRFieldKey" CHECK ((fpl_ContentType = 2) OR (fpl_ContentWRFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullContentWRFieldKey" CHECK (NOT (fpl_ContentType = 2) OR (fpl_ContentWRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NullContentMainFieldKey" CHECK ((fpl_ContentType BETWEEN 3 AND 5) OR (fpl_ContentMainFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullContentMainFieldKey" CHECK (NOT (fpl_ContentType BETWEEN 3 AND 5) OR (fpl_ContentMainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NullContentVar" CHECK ((fpl_ContentType = 6) OR (fpl_ContentVar IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullContentVar" CHECK (NOT (fpl_ContentType = 6) OR (fpl_ContentVar IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_CurrContentType" CHECK (fpl_CurrContentType BETWEEN 0 AND 6),
  CONSTRAINT "CK__WFinPatLines_CurrContentVar" CHECK (fpl_CurrContentVar BETWEEN 0 AND 259),
  CONSTRAINT "CK__WFinPatLines_NullCurrContentFixFieldKey" CHECK ((fpl_CurrContentType = 1) OR (fpl_CurrContentFixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullCurrContentWRFieldKey" CHECK ((fpl_CurrContentType = 2) OR (fpl_CurrContentWRFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullCurrContentMainFieldKey" CHECK ((fpl_CurrContentType BETWEEN 3 AND 5) OR (fpl_CurrContentMainFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullCurrContentVar" CHECK ((fpl_CurrContentType = 6) OR (fpl_CurrContentVar IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullCurrVarUnit" CHECK ((fpl_CurrContentType = 6) OR (fpl_CurrVarUnit IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullCurrContentFixFieldKey" CHECK (NOT (fpl_CurrContentType = 1) OR (fpl_CurrContentFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullCurrContentWRFieldKey" CHECK (NOT (fpl_CurrContentType = 2) OR (fpl_CurrContentWRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullCurrContentMainFieldKey" CHECK (NOT (fpl_CurrContentType BETWEEN 3 AND 5) OR (fpl_CurrContentMainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullCurrContentVar" CHECK (NOT (fpl_CurrContentType = 6) OR (fpl_CurrContentVar IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullCurrVarUnit" CHECK (NOT (fpl_CurrContentType = 6) OR (fpl_CurrVarUnit IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_AmntContentType" CHECK (fpl_AmntContentType BETWEEN 0 AND 6),
  CONSTRAINT "CK__WFinPatLines_AmntContentVar" CHECK (fpl_AmntContentVar BETWEEN 0 AND 259),
  CONSTRAINT "CK__WFinPatLines_NullAmntContentFixFieldKey" CHECK ((fpl_AmntContentType = 1) OR (fpl_AmntContentFixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullAmntContentWRFieldKey" CHECK ((fpl_AmntContentType = 2) OR (fpl_AmntContentWRFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullAmntContentMainFieldKey" CHECK ((fpl_AmntContentType BETWEEN 3 AND 5) OR (fpl_AmntContentMainFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullAmntContentVar" CHECK ((fpl_AmntContentType = 6) OR (fpl_AmntContentVar IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullAmntVarUnit" CHECK ((fpl_AmntContentType = 6) OR (fpl_AmntVarUnit IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullAmntContentFixFieldKey" CHECK (NOT (fpl_AmntContentType = 1) OR (fpl_AmntContentFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullAmntContentWRFieldKey" CHECK (NOT (fpl_AmntContentType = 2) OR (fpl_AmntContentWRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullAmntContentMainFieldKey" CHECK (NOT (fpl_AmntContentType BETWEEN 3 AND 5) OR (fpl_AmntContentMainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullAmntContentVar" CHECK (NOT (fpl_AmntContentType = 6) OR (fpl_AmntContentVar IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullAmntVarUnit" CHECK (NOT (fpl_AmntContentType = 6) OR (fpl_AmntVarUnit IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_TransWageKind" CHECK (fpl_TransWageKind BETWEEN 0 AND 15),
  CONSTRAINT "CK__WFinPatLines_TotalState" CHECK (fpl_TotalState BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_SubTotalEnum" CHECK ((fpl_TotalState <> 2) OR (fpl_UseDTR <> 0) OR (fpl_UseEnum1 <> 0) OR (fpl_UseEnum2 <> 0)),
  CONSTRAINT "CK__WFinPatLines_AccSrc" CHECK (fpl_AccSrc BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_PatternAccSrc" CHECK ((fpl_AccSrc = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_NullAccFixFieldKey" CHECK ((fpl_AccSrc = 2) OR (fpl_AccFixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullAccCodePattern" CHECK ((fpl_AccSrc <> 0) OR (fpl_AccCodePattern IS NULL) OR (fpl_AccCodePattern = '')),
  CONSTRAINT "CK__WFinPatLines_NotNullAccFixFieldKey" CHECK ((fpl_AccSrc <> 2) OR (fpl_AccFixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullAccCodePattern" CHECK ((fpl_AccSrc = 0) OR ((fpl_AccCodePattern IS NOT NULL) AND (fpl_AccCodePattern <> ''))),
  CONSTRAINT "CK__WFinPatLines_Det1Src" CHECK (fpl_Det1Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_PatternDet1Src" CHECK ((fpl_Det1Src = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_NullDet1FixFieldKey" CHECK ((fpl_Det1Src = 2) OR (fpl_Det1FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullDet1CodePattern" CHECK ((fpl_Det1Src <> 0) OR (fpl_Det1CodePattern IS NULL) OR (fpl_Det1CodePattern = '')),
  CONSTRAINT "CK__WFinPatLines_NotNullDet1FixFieldKey" CHECK ((fpl_Det1Src <> 2) OR (fpl_Det1FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDet1CodePattern" CHECK ((fpl_Det1Src = 0) OR ((fpl_Det1CodePattern IS NOT NULL) AND (fpl_Det1CodePattern <> ''))),
  CONSTRAINT "CK__WFinPatLines_Det2Src" CHECK (fpl_Det2Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_PatternDet2Src" CHECK ((fpl_Det2Src = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_NullDet2FixFieldKey" CHECK ((fpl_Det2Src = 2) OR (fpl_Det2FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullDet2CodePattern" CHECK ((fpl_Det2Src <> 0) OR (fpl_Det2CodePattern IS NULL) OR (fpl_Det2CodePattern = '')),
  CONSTRAINT "CK__WFinPatLines_NotNullDet2FixFieldKey" CHECK ((fpl_Det2Src <> 2) OR (fpl_Det2FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDet2CodePattern" CHECK ((fpl_Det2Src = 0) OR ((fpl_Det2CodePattern IS NOT NULL) AND (fpl_Det2CodePattern <> ''))),
  CONSTRAINT "CK__WFinPatLines_Det3Src" CHECK (fpl_Det3Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_PatternDet3Src" CHECK ((fpl_Det3Src = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_NullDet3FixFieldKey" CHECK ((fpl_Det3Src = 2) OR (fpl_Det3FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullDet3CodePattern" CHECK ((fpl_Det3Src <> 0) OR (fpl_Det3CodePattern IS NULL) OR (fpl_Det3CodePattern = '')),
  CONSTRAINT "CK__WFinPatLines_NotNullDet3FixFieldKey" CHECK ((fpl_Det3Src <> 2) OR (fpl_Det3FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDet3CodePattern" CHECK ((fpl_Det3Src = 0) OR ((fpl_Det3CodePattern IS NOT NULL) AND (fpl_Det3CodePattern <> ''))),
  CONSTRAINT "CK__WFinPatLines_Det4Src" CHECK (fpl_Det4Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_PatternDet4Src" CHECK ((fpl_Det4Src = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_NullDet4FixFieldKey" CHECK ((fpl_Det4Src = 2) OR (fpl_Det4FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullDet4CodePattern" CHECK ((fpl_Det4Src <> 0) OR (fpl_Det4CodePattern IS NULL) OR (fpl_Det4CodePattern = '')),
  CONSTRAINT "CK__WFinPatLines_NotNullDet4FixFieldKey" CHECK ((fpl_Det4Src <> 2) OR (fpl_Det4FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDet4CodePattern" CHECK ((fpl_Det4Src = 0) OR ((fpl_Det4CodePattern IS NOT NULL) AND (fpl_Det4CodePattern <> ''))),
  CONSTRAINT "CK__WFinPatLines_Det5Src" CHECK (fpl_Det5Src BETWEEN 0 AND 2),
  CONSTRAINT "CK__WFinPatLines_PatternDet5Src" CHECK ((fpl_Det5Src = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_NullDet5FixFieldKey" CHECK ((fpl_Det5Src = 2) OR (fpl_Det5FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullDet5CodePattern" CHECK ((fpl_Det5Src <> 0) OR (fpl_Det5CodePattern IS NULL) OR (fpl_Det5CodePattern = '')),
  CONSTRAINT "CK__WFinPatLines_NotNullDet5FixFieldKey" CHECK ((fpl_Det5Src <> 2) OR (fpl_Det5FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDet5CodePattern" CHECK ((fpl_Det5Src = 0) OR ((fpl_Det5CodePattern IS NOT NULL) AND (fpl_Det5CodePattern <> ''))),
  CONSTRAINT "CK__WFinPatLines_UseStaffDetNonDetail" CHECK ((fpl_UseStaffDet = 0) OR (fpl_TotalState = 0)),
  CONSTRAINT "CK__WFinPatLines_StaffDetNum" CHECK (fpl_StaffDetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__WFinPatLines_UseDTRInTotal" CHECK ((fpl_UseDTR = 0) OR (fpl_TotalState <> 1)),
  CONSTRAINT "CK__WFinPatLines_UseDTRAcc" CHECK ((fpl_UseDTRAcc = 0) OR (fpl_UseDTR <> 0)),
  CONSTRAINT "CK__WFinPatLines_UseDTRDet" CHECK ((fpl_UseDTRDet = 0) OR (fpl_UseDTR <> 0)),
  CONSTRAINT "CK__WFinPatLines_NullDTREnumFieldKey" CHECK ((fpl_UseDTR <> 0) OR (fpl_DTREnumFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullDTRValueFieldKey" CHECK ((fpl_UseDTR <> 0) OR (fpl_DTRValueFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDTREnumFieldKey" CHECK (NOT (fpl_UseDTR <> 0) OR (fpl_DTREnumFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullDTRValueFieldKey" CHECK (NOT (fpl_UseDTR <> 0) OR (fpl_DTRValueFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_DTRDetNum" CHECK (fpl_DTRDetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__WFinPatLines_UseEnum1" CHECK (fpl_UseEnum1 BETWEEN 0 AND 4),
  CONSTRAINT "CK__WFinPatLines_UseEnum1InTotal" CHECK ((fpl_UseEnum1 = 0) OR (fpl_TotalState <> 1)),
  CONSTRAINT "CK__WFinPatLines_UseEnum1Acc" CHECK ((fpl_UseEnum1Acc = 0) OR (fpl_UseEnum1 <> 0)),
  CONSTRAINT "CK__WFinPatLines_UseEnum1Det" CHECK ((fpl_UseEnum1Det = 0) OR (fpl_UseEnum1 <> 0)),
  CONSTRAINT "CK__WFinPatLines_NullEnum1FixFieldKey" CHECK ((fpl_UseEnum1 = 1) OR (fpl_Enum1FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullEnum1WRFieldKey" CHECK ((fpl_UseEnum1 = 2) OR (fpl_Enum1WRFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullEnum1MainFieldKey" CHECK ((fpl_UseEnum1 BETWEEN 3 AND 4) OR (fpl_Enum1MainFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullEnum1FixFieldKey" CHECK (NOT (fpl_UseEnum1 = 1) OR (fpl_Enum1FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullEnum1WRFieldKey" CHECK (NOT (fpl_UseEnum1 = 2) OR (fpl_Enum1WRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullEnum1MainFieldKey" CHECK (NOT (fpl_UseEnum1 BETWEEN 3 AND 4) OR (fpl_Enum1MainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_Enum1DetNum" CHECK (fpl_Enum1DetNum BETWEEN 1 AND 5),
  CONSTRAINT "CK__WFinPatLines_UseEnum2" CHECK (fpl_UseEnum2 BETWEEN 0 AND 4),
  CONSTRAINT "CK__WFinPatLines_UseEnum2InTotal" CHECK ((fpl_UseEnum2 = 0) OR (fpl_TotalState <> 1)),
  CONSTRAINT "CK__WFinPatLines_UseEnum2Acc" CHECK ((fpl_UseEnum2Acc = 0) OR (fpl_UseEnum2 <> 0)),
  CONSTRAINT "CK__WFinPatLines_UseEnum2Det" CHECK ((fpl_UseEnum2Det = 0) OR (fpl_UseEnum2 <> 0)),
  CONSTRAINT "CK__WFinPatLines_NullEnum2FixFieldKey" CHECK ((fpl_UseEnum2 = 1) OR (fpl_Enum2FixFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullEnum2WRFieldKey" CHECK ((fpl_UseEnum2 = 2) OR (fpl_Enum2WRFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NullEnum2MainFieldKey" CHECK ((fpl_UseEnum2 BETWEEN 3 AND 4) OR (fpl_Enum2MainFieldKey IS NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullEnum2FixFieldKey" CHECK (NOT (fpl_UseEnum2 = 1) OR (fpl_Enum2FixFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullEnum2WRFieldKey" CHECK (NOT (fpl_UseEnum2 = 2) OR (fpl_Enum2WRFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_NotNullEnum2MainFieldKey" CHECK (NOT (fpl_UseEnum2 BETWEEN 3 AND 4) OR (fpl_Enum2MainFieldKey IS NOT NULL)),
  CONSTRAINT "CK__WFinPatLines_Enum2DetNum" CHECK (fpl_Enum2DetNum BETWEEN 1 AND 5),
  CONSTRAINT "FK__WFinPatLines__WFinPats" FOREIGN KEY (fpl_FinPatKey) REFERENCES _WFinPats (fp_Key) ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__WFinPatLines__ContentFixDef" FOREIGN KEY (fpl_ContentFixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__ContentWRDef" FOREIGN KEY (fpl_ContentWRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WFinPatLines__ContentMainDef" FOREIGN KEY (fpl_ContentMainFieldKey) REFERENCES _WMainDef (md_Key),
  CONSTRAINT "FK__WFinPatLines__CurrContentFixDef" FOREIGN KEY (fpl_CurrContentFixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__CurrContentWRDef" FOREIGN KEY (fpl_CurrContentWRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WFinPatLines__CurrContentMainDef" FOREIGN KEY (fpl_CurrContentMainFieldKey) REFERENCES _WMainDef (md_Key),
  CONSTRAINT "FK__WFinPatLines__CurrUnits" FOREIGN KEY (fpl_CurrVarUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__WFinPatLines__AmntContentFixDef" FOREIGN KEY (fpl_AmntContentFixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__AmntContentWRDef" FOREIGN KEY (fpl_AmntContentWRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WFinPatLines__AmntContentMainDef" FOREIGN KEY (fpl_AmntContentMainFieldKey) REFERENCES _WMainDef (md_Key),
  CONSTRAINT "FK__WFinPatLines__Units" FOREIGN KEY (fpl_AmntVarUnit) REFERENCES _Units (ut_Num),
  CONSTRAINT "FK__WFinPatLines__Accs" FOREIGN KEY (fpl_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__WFinPatLines__Dets1" FOREIGN KEY (fpl_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WFinPatLines__Dets2" FOREIGN KEY (fpl_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WFinPatLines__Dets3" FOREIGN KEY (fpl_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WFinPatLines__Dets4" FOREIGN KEY (fpl_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WFinPatLines__Dets5" FOREIGN KEY (fpl_Det5Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__WFinPatLines__AccFixDef" FOREIGN KEY (fpl_AccFixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Det1FixDef" FOREIGN KEY (fpl_Det1FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Det2FixDef" FOREIGN KEY (fpl_Det2FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Det3FixDef" FOREIGN KEY (fpl_Det3FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Det4FixDef" FOREIGN KEY (fpl_Det4FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Det5FixDef" FOREIGN KEY (fpl_Det5FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__DTREnumTransDef" FOREIGN KEY (fpl_DTREnumFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WFinPatLines__DTRValueTransDef" FOREIGN KEY (fpl_DTRValueFieldKey) REFERENCES _WTransDef (trd_Key),
  CONSTRAINT "FK__WFinPatLines__Enum1FixDef" FOREIGN KEY (fpl_Enum1FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Enum1WRDef" FOREIGN KEY (fpl_Enum1WRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WFinPatLines__Enum1MainDef" FOREIGN KEY (fpl_Enum1MainFieldKey) REFERENCES _WMainDef (md_Key),
  CONSTRAINT "FK__WFinPatLines__Enum2FixDef" FOREIGN KEY (fpl_Enum2FixFieldKey) REFERENCES _WFixDef (fd_Key),
  CONSTRAINT "FK__WFinPatLines__Enum2WRDef" FOREIGN KEY (fpl_Enum2WRFieldKey) REFERENCES _WWRDef (wrd_Key),
  CONSTRAINT "FK__WFinPatLines__Enum2MainDef" FOREIGN KEY (fpl_Enum2MainFieldKey) REFERENCES _WMainDef (md_Key))
GO
CREATE INDEX "IX__WFinPatLines_FinPatOrder" ON _WFinPatLines (fpl_FinPatKey, fpl_Order)
GO
/*
  The fields a line names have the data types its purpose needs (checked
  for the columns an update changes); a line inserted with order 0 takes
  its key as its order.
*/
--#if sqlite
CREATE TRIGGER ins_WFinPatLines_Checks BEFORE INSERT ON _WFinPatLines FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_WFPLContentFixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_ContentFixFieldKey AND NOT (fd_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WFPLContentWRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_ContentWRFieldKey AND NOT (wrd_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WFPLContentMainFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_ContentMainFieldKey AND NOT (md_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WFPLCurrContentFixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_CurrContentFixFieldKey AND NOT (fd_DataType = 1));
  SELECT RAISE(ABORT, '_WFPLCurrContentWRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_CurrContentWRFieldKey AND NOT (wrd_DataType = 1));
  SELECT RAISE(ABORT, '_WFPLCurrContentMainFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_CurrContentMainFieldKey AND NOT (md_DataType = 1));
  SELECT RAISE(ABORT, '_WFPLAmntContentFixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_AmntContentFixFieldKey AND NOT (fd_DataType = 2));
  SELECT RAISE(ABORT, '_WFPLAmntContentWRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_AmntContentWRFieldKey AND NOT (wrd_DataType = 2));
  SELECT RAISE(ABORT, '_WFPLAmntContentMainFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_AmntContentMainFieldKey AND NOT (md_DataType = 2));
  SELECT RAISE(ABORT, '_WFPLAccFixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_AccFixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet1FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det1FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet2FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det2FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet3FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det3FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet4FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det4FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet5FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det5FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDTREnumFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.fpl_DTREnumFieldKey AND NOT (trd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLDTRValueFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.fpl_DTRValueFieldKey AND NOT (trd_DataType IN (0, 1, 2, 3, 4, 5, 13)));
  SELECT RAISE(ABORT, '_WFPLEnum1FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Enum1FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum1WRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_Enum1WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum1MainFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_Enum1MainFieldKey AND NOT (md_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum2FixFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Enum2FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum2WRFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_Enum2WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum2MainFieldDataTypeError') WHERE EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_Enum2MainFieldKey AND NOT (md_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLDTREnumValueFieldsKindMismatch') WHERE EXISTS (SELECT 1 FROM _WTransDef e, _WTransDef v WHERE e.trd_Key = NEW.fpl_DTREnumFieldKey AND v.trd_Key = NEW.fpl_DTRValueFieldKey AND e.trd_TransKindKey <> v.trd_TransKindKey);
END
GO
CREATE TRIGGER ins_WFinPatLines_Order AFTER INSERT ON _WFinPatLines FOR EACH ROW
WHEN NEW.fpl_Order = 0
BEGIN UPDATE _WFinPatLines SET fpl_Order = NEW.fpl_Key WHERE fpl_Key = NEW.fpl_Key; END
GO
CREATE TRIGGER upd_WFinPatLines_Checks BEFORE UPDATE ON _WFinPatLines FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_WFPLContentFixFieldDataTypeError') WHERE (NEW.fpl_ContentFixFieldKey IS NOT OLD.fpl_ContentFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_ContentFixFieldKey AND NOT (fd_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WFPLContentWRFieldDataTypeError') WHERE (NEW.fpl_ContentWRFieldKey IS NOT OLD.fpl_ContentWRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_ContentWRFieldKey AND NOT (wrd_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WFPLContentMainFieldDataTypeError') WHERE (NEW.fpl_ContentMainFieldKey IS NOT OLD.fpl_ContentMainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_ContentMainFieldKey AND NOT (md_DataType IN (0, 3, 4, 5)));
  SELECT RAISE(ABORT, '_WFPLCurrContentFixFieldDataTypeError') WHERE (NEW.fpl_CurrContentFixFieldKey IS NOT OLD.fpl_CurrContentFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_CurrContentFixFieldKey AND NOT (fd_DataType = 1));
  SELECT RAISE(ABORT, '_WFPLCurrContentWRFieldDataTypeError') WHERE (NEW.fpl_CurrContentWRFieldKey IS NOT OLD.fpl_CurrContentWRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_CurrContentWRFieldKey AND NOT (wrd_DataType = 1));
  SELECT RAISE(ABORT, '_WFPLCurrContentMainFieldDataTypeError') WHERE (NEW.fpl_CurrContentMainFieldKey IS NOT OLD.fpl_CurrContentMainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_CurrContentMainFieldKey AND NOT (md_DataType = 1));
  SELECT RAISE(ABORT, '_WFPLAmntContentFixFieldDataTypeError') WHERE (NEW.fpl_AmntContentFixFieldKey IS NOT OLD.fpl_AmntContentFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_AmntContentFixFieldKey AND NOT (fd_DataType = 2));
  SELECT RAISE(ABORT, '_WFPLAmntContentWRFieldDataTypeError') WHERE (NEW.fpl_AmntContentWRFieldKey IS NOT OLD.fpl_AmntContentWRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_AmntContentWRFieldKey AND NOT (wrd_DataType = 2));
  SELECT RAISE(ABORT, '_WFPLAmntContentMainFieldDataTypeError') WHERE (NEW.fpl_AmntContentMainFieldKey IS NOT OLD.fpl_AmntContentMainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_AmntContentMainFieldKey AND NOT (md_DataType = 2));
  SELECT RAISE(ABORT, '_WFPLAccFixFieldDataTypeError') WHERE (NEW.fpl_AccFixFieldKey IS NOT OLD.fpl_AccFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_AccFixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet1FixFieldDataTypeError') WHERE (NEW.fpl_Det1FixFieldKey IS NOT OLD.fpl_Det1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det1FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet2FixFieldDataTypeError') WHERE (NEW.fpl_Det2FixFieldKey IS NOT OLD.fpl_Det2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det2FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet3FixFieldDataTypeError') WHERE (NEW.fpl_Det3FixFieldKey IS NOT OLD.fpl_Det3FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det3FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet4FixFieldDataTypeError') WHERE (NEW.fpl_Det4FixFieldKey IS NOT OLD.fpl_Det4FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det4FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDet5FixFieldDataTypeError') WHERE (NEW.fpl_Det5FixFieldKey IS NOT OLD.fpl_Det5FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det5FixFieldKey AND NOT (fd_DataType <= 5));
  SELECT RAISE(ABORT, '_WFPLDTREnumFieldDataTypeError') WHERE (NEW.fpl_DTREnumFieldKey IS NOT OLD.fpl_DTREnumFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.fpl_DTREnumFieldKey AND NOT (trd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLDTRValueFieldDataTypeError') WHERE (NEW.fpl_DTRValueFieldKey IS NOT OLD.fpl_DTRValueFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.fpl_DTRValueFieldKey AND NOT (trd_DataType IN (0, 1, 2, 3, 4, 5, 13)));
  SELECT RAISE(ABORT, '_WFPLEnum1FixFieldDataTypeError') WHERE (NEW.fpl_Enum1FixFieldKey IS NOT OLD.fpl_Enum1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Enum1FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum1WRFieldDataTypeError') WHERE (NEW.fpl_Enum1WRFieldKey IS NOT OLD.fpl_Enum1WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_Enum1WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum1MainFieldDataTypeError') WHERE (NEW.fpl_Enum1MainFieldKey IS NOT OLD.fpl_Enum1MainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_Enum1MainFieldKey AND NOT (md_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum2FixFieldDataTypeError') WHERE (NEW.fpl_Enum2FixFieldKey IS NOT OLD.fpl_Enum2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Enum2FixFieldKey AND NOT (fd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum2WRFieldDataTypeError') WHERE (NEW.fpl_Enum2WRFieldKey IS NOT OLD.fpl_Enum2WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_Enum2WRFieldKey AND NOT (wrd_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLEnum2MainFieldDataTypeError') WHERE (NEW.fpl_Enum2MainFieldKey IS NOT OLD.fpl_Enum2MainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_Enum2MainFieldKey AND NOT (md_DataType = 6));
  SELECT RAISE(ABORT, '_WFPLDTREnumValueFieldsKindMismatch') WHERE (NEW.fpl_DTREnumFieldKey IS NOT OLD.fpl_DTREnumFieldKey OR NEW.fpl_DTRValueFieldKey IS NOT OLD.fpl_DTRValueFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef e, _WTransDef v WHERE e.trd_Key = NEW.fpl_DTREnumFieldKey AND v.trd_Key = NEW.fpl_DTRValueFieldKey AND e.trd_TransKindKey <> v.trd_TransKindKey);
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_WFinPatLines_Checks() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF (TG_OP = 'INSERT' OR NEW.fpl_ContentFixFieldKey IS DISTINCT FROM OLD.fpl_ContentFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_ContentFixFieldKey AND NOT (fd_DataType IN (0, 3, 4, 5))) THEN
    RAISE EXCEPTION '_WFPLContentFixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_ContentWRFieldKey IS DISTINCT FROM OLD.fpl_ContentWRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_ContentWRFieldKey AND NOT (wrd_DataType IN (0, 3, 4, 5))) THEN
    RAISE EXCEPTION '_WFPLContentWRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_ContentMainFieldKey IS DISTINCT FROM OLD.fpl_ContentMainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_ContentMainFieldKey AND NOT (md_DataType IN (0, 3, 4, 5))) THEN
    RAISE EXCEPTION '_WFPLContentMainFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_CurrContentFixFieldKey IS DISTINCT FROM OLD.fpl_CurrContentFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_CurrContentFixFieldKey AND NOT (fd_DataType = 1)) THEN
    RAISE EXCEPTION '_WFPLCurrContentFixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_CurrContentWRFieldKey IS DISTINCT FROM OLD.fpl_CurrContentWRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_CurrContentWRFieldKey AND NOT (wrd_DataType = 1)) THEN
    RAISE EXCEPTION '_WFPLCurrContentWRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_CurrContentMainFieldKey IS DISTINCT FROM OLD.fpl_CurrContentMainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_CurrContentMainFieldKey AND NOT (md_DataType = 1)) THEN
    RAISE EXCEPTION '_WFPLCurrContentMainFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_AmntContentFixFieldKey IS DISTINCT FROM OLD.fpl_AmntContentFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_AmntContentFixFieldKey AND NOT (fd_DataType = 2)) THEN
    RAISE EXCEPTION '_WFPLAmntContentFixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_AmntContentWRFieldKey IS DISTINCT FROM OLD.fpl_AmntContentWRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_AmntContentWRFieldKey AND NOT (wrd_DataType = 2)) THEN
    RAISE EXCEPTION '_WFPLAmntContentWRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_AmntContentMainFieldKey IS DISTINCT FROM OLD.fpl_AmntContentMainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_AmntContentMainFieldKey AND NOT (md_DataType = 2)) THEN
    RAISE EXCEPTION '_WFPLAmntContentMainFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_AccFixFieldKey IS DISTINCT FROM OLD.fpl_AccFixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_AccFixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WFPLAccFixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Det1FixFieldKey IS DISTINCT FROM OLD.fpl_Det1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det1FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WFPLDet1FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Det2FixFieldKey IS DISTINCT FROM OLD.fpl_Det2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det2FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WFPLDet2FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Det3FixFieldKey IS DISTINCT FROM OLD.fpl_Det3FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det3FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WFPLDet3FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Det4FixFieldKey IS DISTINCT FROM OLD.fpl_Det4FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det4FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WFPLDet4FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Det5FixFieldKey IS DISTINCT FROM OLD.fpl_Det5FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Det5FixFieldKey AND NOT (fd_DataType <= 5)) THEN
    RAISE EXCEPTION '_WFPLDet5FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_DTREnumFieldKey IS DISTINCT FROM OLD.fpl_DTREnumFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.fpl_DTREnumFieldKey AND NOT (trd_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLDTREnumFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_DTRValueFieldKey IS DISTINCT FROM OLD.fpl_DTRValueFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef WHERE trd_Key = NEW.fpl_DTRValueFieldKey AND NOT (trd_DataType IN (0, 1, 2, 3, 4, 5, 13))) THEN
    RAISE EXCEPTION '_WFPLDTRValueFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Enum1FixFieldKey IS DISTINCT FROM OLD.fpl_Enum1FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Enum1FixFieldKey AND NOT (fd_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLEnum1FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Enum1WRFieldKey IS DISTINCT FROM OLD.fpl_Enum1WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_Enum1WRFieldKey AND NOT (wrd_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLEnum1WRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Enum1MainFieldKey IS DISTINCT FROM OLD.fpl_Enum1MainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_Enum1MainFieldKey AND NOT (md_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLEnum1MainFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Enum2FixFieldKey IS DISTINCT FROM OLD.fpl_Enum2FixFieldKey) AND EXISTS (SELECT 1 FROM _WFixDef WHERE fd_Key = NEW.fpl_Enum2FixFieldKey AND NOT (fd_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLEnum2FixFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Enum2WRFieldKey IS DISTINCT FROM OLD.fpl_Enum2WRFieldKey) AND EXISTS (SELECT 1 FROM _WWRDef WHERE wrd_Key = NEW.fpl_Enum2WRFieldKey AND NOT (wrd_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLEnum2WRFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_Enum2MainFieldKey IS DISTINCT FROM OLD.fpl_Enum2MainFieldKey) AND EXISTS (SELECT 1 FROM _WMainDef WHERE md_Key = NEW.fpl_Enum2MainFieldKey AND NOT (md_DataType = 6)) THEN
    RAISE EXCEPTION '_WFPLEnum2MainFieldDataTypeError';
  END IF;
  IF (TG_OP = 'INSERT' OR NEW.fpl_DTREnumFieldKey IS DISTINCT FROM OLD.fpl_DTREnumFieldKey OR NEW.fpl_DTRValueFieldKey IS DISTINCT FROM OLD.fpl_DTRValueFieldKey) AND EXISTS (SELECT 1 FROM _WTransDef e, _WTransDef v WHERE e.trd_Key = NEW.fpl_DTREnumFieldKey AND v.trd_Key = NEW.fpl_DTRValueFieldKey AND e.trd_TransKindKey <> v.trd_TransKindKey) THEN
    RAISE EXCEPTION '_WFPLDTREnumValueFieldsKindMismatch';
  END IF;
  IF TG_OP = 'INSERT' AND NEW.fpl_Order = 0 THEN
    NEW.fpl_Order := NEW.fpl_Key;
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER ins_WFinPatLines_Checks BEFORE INSERT OR UPDATE ON _WFinPatLines
FOR EACH ROW EXECUTE FUNCTION trg_WFinPatLines_Checks()
GO
--#endif
