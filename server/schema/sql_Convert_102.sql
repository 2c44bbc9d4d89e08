-- Version 102: stored definition instances and their classes; voucher
-- settings of the system information; the users' change log.
CREATE TABLE _orva_Classes (
  cls_Key {IDENTITY},
  cls_Name VARCHAR(60) NOT NULL)
GO
CREATE UNIQUE INDEX "IX__orva_Classes_Name" ON _orva_Classes (cls_Name)
GO
CREATE TABLE _orva_Instances (
  ins_Key {IDENTITY},
  ins_ClassKey INTEGER NOT NULL,
  ins_ParentKey INTEGER,
  ins_OrvaId INTEGER,
  ins_Name VARCHAR(255) NOT NULL,
  ins_OName VARCHAR(255),
  ins_Dfm {TEXT},
  ins_Order INTEGER NOT NULL,
  ins_UserData INTEGER,
  CONSTRAINT "FK__orva_Instances__orva_Classes" FOREIGN KEY (ins_ClassKey) REFERENCES _orva_Classes (cls_Key),
  CONSTRAINT "FK__orva_Instances__orva_Instances" FOREIGN KEY (ins_ParentKey) REFERENCES _orva_Instances (ins_Key))
GO
CREATE INDEX "IX__orva_Instances_ClassParentOrder" ON _orva_Instances (ins_ClassKey, ins_ParentKey, ins_Order)
GO
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_FinalizeArtOrder {BOOL} NOT NULL DEFAULT 1;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_NewArtsOperational {BOOL} NOT NULL DEFAULT 1;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_AllowEmptyDraftArts {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CurrsInTotal {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_UnitsInTotal {BOOL} NOT NULL DEFAULT 0
GO
ALTER TABLE _Users ADD COLUMN u_ChangeLog VARCHAR(500)
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TAccExTrImpDef')
GO
-- Names of the check marks; kind 0 marks the reconciliation of bank lines.
CREATE TABLE _CheckMarks (
  cm_Num INTEGER NOT NULL,
  cm_Name VARCHAR(100) NOT NULL)
GO
CREATE UNIQUE INDEX "IX__CheckMarks_Num" ON _CheckMarks (cm_Num)
GO
INSERT INTO _CheckMarks (cm_Num, cm_Name) VALUES (0, 'كنترل صورتحساب بانكي'), (1, 'كنترل اسناد وصولي'), (2, 'كنترل اسناد پرداختني'), (3, 'كنترل اسناد در جربان وصول'), (4, 'كنترل 5'), (5, 'كنترل 6'), (6, 'كنترل 7'), (7, 'كنترل 8')
GO
-- The rows are fixed: only their names change.
--#if pgsql
CREATE OR REPLACE FUNCTION trg_CheckMarks_InsDel() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'Sys Error: Ins/Del forbidden for _CheckMarks';
END $$
GO
--#endif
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
/*
  zsf_ClassIs(class, class): 1 when an instance of the second class may stand
  in a list of the first. SQLite has it as a function of the server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_ClassIs(AClassKey integer, AnInsClassKey integer) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT CASE WHEN AClassKey = AnInsClassKey THEN 1 ELSE 0 END $$
GO
--#endif
/*
  Code-pattern sets of accounts and of detail accounts: named, ordered lists
  of report lines, each a LIKE pattern over the codes. The upgrade fills them
  from the older system's code sets.
*/
CREATE TABLE _AccCodeSets (
  acs_Key {IDENTITY},
  acs_Name VARCHAR(100) NOT NULL,
  acs_Order INTEGER NOT NULL DEFAULT 0,
  acs_OName VARCHAR(100))
GO
CREATE TABLE _AccCodeSetLines (
  acsl_Key {IDENTITY},
  acsl_SetKey INTEGER NOT NULL,
  acsl_SrchStr VARCHAR(255) NOT NULL,
  acsl_Desc VARCHAR(255) NOT NULL,
  acsl_ODesc VARCHAR(255),
  acsl_Order INTEGER NOT NULL,
  CONSTRAINT "FK__AccCodeSetLines__AccCodeSets" FOREIGN KEY (acsl_SetKey) REFERENCES _AccCodeSets (acs_Key) ON DELETE CASCADE ON UPDATE CASCADE)
GO
CREATE INDEX "_AccCodeSetLines_SetKey_Idx" ON _AccCodeSetLines (acsl_SetKey)
GO
CREATE TABLE _DetCodeSets (
  dcs_Key {IDENTITY},
  dcs_Name VARCHAR(100) NOT NULL,
  dcs_Order INTEGER NOT NULL DEFAULT 0,
  dcs_OName VARCHAR(100))
GO
CREATE TABLE _DetCodeSetLines (
  dcsl_Key {IDENTITY},
  dcsl_SetKey INTEGER NOT NULL,
  dcsl_SrchStr VARCHAR(255) NOT NULL,
  dcsl_Desc VARCHAR(255) NOT NULL,
  dcsl_ODesc VARCHAR(255),
  dcsl_Order INTEGER NOT NULL,
  CONSTRAINT "FK__DetCodeSetLines__DetCodeSets" FOREIGN KEY (dcsl_SetKey) REFERENCES _DetCodeSets (dcs_Key) ON DELETE CASCADE ON UPDATE CASCADE)
GO
CREATE INDEX "_DetCodeSetLines_SetKey_Idx" ON _DetCodeSetLines (dcsl_SetKey)
GO
/*
  Fiscal years: they are stepped one year at a time from the system's start
  date, in the solar calendar when the start date is a solar one.
  zsf_IncYear(date, years, solar) moves a date by whole years (the last day
  of a month stays within its month); zsf_DatesInSameFY(a, b) is 1 when the
  two dates fall into the same fiscal year (also when the system has no
  start date), 0 when not, null for a null date. SQLite has them as
  functions of the server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_SolarDaysThroughYear(AYear integer) RETURNS bigint
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT CASE WHEN r = 32 THEN e + 11687 ELSE e + (r / 4) * 1461 + (r % 4) * 365 END
  FROM (SELECT (AYear - 22) % 33 AS r, ((AYear - 22) / 33)::bigint * 12053 + 8036 AS e) x $$
GO
CREATE OR REPLACE FUNCTION zsf_SolarIsLeap(AYear integer) RETURNS boolean
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT (AYear - 22) % 33 % 4 = 0 AND (AYear - 22) % 33 <> 32 $$
GO
CREATE OR REPLACE FUNCTION zsf_SolarMonthDays(AYear integer, AMonth integer) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT CASE WHEN AMonth <= 6 THEN 31 WHEN AMonth <= 11 THEN 30 WHEN zsf_SolarIsLeap(AYear) THEN 30 ELSE 29 END $$
GO
CREATE OR REPLACE FUNCTION zsf_IncYear(ADate timestamp, AYears integer, AIsSolar integer) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  n bigint; q1 bigint; r1 bigint; q2 bigint; r2 bigint; q3 bigint; r3 bigint;
  y integer; m integer; d integer;
BEGIN
  IF ADate IS NULL OR AYears IS NULL THEN
    RETURN NULL;
  END IF;
  IF coalesce(AIsSolar, 0) = 0 THEN
    RETURN ADate + make_interval(years => AYears);
  END IF;
  n := (ADate::date - DATE '1899-12-30') + 466700;
  q1 := (n - 8037) / 12053;
  r1 := (n - 8037) % 12053;
  y := 23 + 33 * q1;
  q2 := r1 / 1461;
  r2 := r1 % 1461;
  IF q2 = 8 THEN
    q2 := 7;
    r2 := r2 + 1461;
  END IF;
  y := y + 4 * q2;
  q3 := r2 / 365;
  r3 := r2 % 365;
  IF r3 = 0 AND (q3 = 5 OR (q3 = 4 AND r1 <= 10227)) THEN
    q3 := q3 - 1;
    r3 := 365;
  END IF;
  y := y + q3;
  m := 1;
  WHILE m < 12 AND r3 >= zsf_SolarMonthDays(y, m) LOOP
    r3 := r3 - zsf_SolarMonthDays(y, m);
    m := m + 1;
  END LOOP;
  d := r3 + 1;
  y := y + AYears;
  d := least(d, zsf_SolarMonthDays(y, m));
  n := d + CASE WHEN m <= 7 THEN (m - 1) * 31 ELSE 186 + (m - 7) * 30 END + zsf_SolarDaysThroughYear(y - 1);
  RETURN DATE '1899-12-30' + (n - 466700)::integer + (ADate - ADate::date);
END $$
GO
CREATE OR REPLACE FUNCTION zsf_FYIndex(ADate timestamp, AStart timestamp, AIsSolar integer) RETURNS integer
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  k integer;
BEGIN
  k := extract(year FROM ADate)::integer - extract(year FROM AStart)::integer;
  WHILE zsf_IncYear(AStart, k, AIsSolar)::date > ADate::date LOOP
    k := k - 1;
  END LOOP;
  WHILE zsf_IncYear(AStart, k + 1, AIsSolar)::date <= ADate::date LOOP
    k := k + 1;
  END LOOP;
  RETURN k;
END $$
GO
CREATE OR REPLACE FUNCTION zsf_DatesInSameFY(ADate1 timestamp, ADate2 timestamp) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN ADate1 IS NULL OR ADate2 IS NULL THEN NULL
    WHEN s.orvsys_StartDate IS NULL THEN 1
    WHEN zsf_FYIndex(ADate1, s.orvsys_StartDate, s.orvsys_StartDateIsFarsi)
       = zsf_FYIndex(ADate2, s.orvsys_StartDate, s.orvsys_StartDateIsFarsi) THEN 1 ELSE 0 END
  FROM (SELECT max(orvsys_StartDate) AS orvsys_StartDate, max(orvsys_StartDateIsFarsi) AS orvsys_StartDateIsFarsi
        FROM _orva_SysInf) s $$
GO
--#endif
-- Bank statements and their lines, and the saved discrepancy statements
-- with the lines that were still outstanding when each was saved.
CREATE TABLE _ExtBatches (
  eb_Key {IDENTITY},
  eb_AccKey INTEGER NOT NULL,
  eb_DetKey INTEGER,
  eb_StDate {DATETIME} NOT NULL,
  eb_EndDate {DATETIME} NOT NULL,
  eb_Num INTEGER NOT NULL,
  eb_ImpDate {DATETIME},
  eb_Desc VARCHAR(255),
  eb_CurrUnit INTEGER,
  eb_ImpDefKey INTEGER,
  CONSTRAINT "FK__ExtBatches__Accs" FOREIGN KEY (eb_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__ExtBatches__Dets" FOREIGN KEY (eb_DetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__ExtBatches__CurrUnits" FOREIGN KEY (eb_CurrUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "CK__ExtBatches_DateRange" CHECK (eb_StDate <= eb_EndDate))
GO
CREATE TABLE _ExtTranses (
  etr_Key {IDENTITY},
  etr_BatchKey INTEGER NOT NULL,
  etr_OrderNum INTEGER NOT NULL,
  etr_Num INTEGER NOT NULL,
  etr_RefNum INTEGER,
  etr_Date {DATETIME} NOT NULL,
  etr_RefDate {DATETIME},
  etr_Deb {MONEY} NOT NULL,
  etr_Cre {MONEY} NOT NULL,
  etr_Desc VARCHAR(255),
  etr_ODesc VARCHAR(255),
  etr_Checked {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__ExtTranses__ExtBatches" FOREIGN KEY (etr_BatchKey) REFERENCES _ExtBatches (eb_Key)
    ON DELETE CASCADE ON UPDATE CASCADE)
GO
CREATE TABLE _Recons (
  rc_Key {IDENTITY},
  rc_Date {DATETIME} NOT NULL,
  tc_ExtDate {DATETIME} NOT NULL,
  rc_Desc VARCHAR(255),
  rc_AccKey INTEGER NOT NULL,
  rc_DetKey INTEGER,
  rc_BitNum INTEGER NOT NULL,
  rc_Rem {MONEY} NOT NULL,
  rc_ExtRem {MONEY} NOT NULL,
  rc_CurrUnit INTEGER,
  rc_BalRem INTEGER NOT NULL,
  rc_StatusStr VARCHAR(255),
  CONSTRAINT "FK__Recons__Accs" FOREIGN KEY (rc_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__Recons__Dets" FOREIGN KEY (rc_DetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__Recons__CurrUnits" FOREIGN KEY (rc_CurrUnit) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "CK__Recons_BitNum" CHECK (rc_BitNum BETWEEN 0 AND 7),
  CONSTRAINT "CK__Recons_BalRem" CHECK (rc_BalRem BETWEEN 0 AND 2))
GO
CREATE TABLE _ReconTranses (
  rtr_Key {IDENTITY},
  rtr_ReconKey INTEGER NOT NULL,
  rtr_IsExt {BOOL} NOT NULL,
  rtr_Num INTEGER NOT NULL,
  rtr_RefNum INTEGER,
  rtr_Date {DATETIME} NOT NULL,
  rtr_RefDate {DATETIME},
  rtr_Desc VARCHAR(255),
  rtr_ODesc VARCHAR(255),
  rtr_Amount {MONEY} NOT NULL,
  CONSTRAINT "FK__ReconTranses__Recons" FOREIGN KEY (rtr_ReconKey) REFERENCES _Recons (rc_Key)
    ON DELETE CASCADE ON UPDATE CASCADE)
GO
/*
  The statements' rules the constraints cannot say, as triggers that refuse
  the write with the rule's name. A stored statement's date range is fixed.
  Two statements of one account in one currency (a null currency being the
  main one) may not share a day when either belongs to the account as a
  whole or both to the same detail account; a range whose start lies after
  its end is left to CK__ExtBatches_DateRange. The overlap is judged on
  insert and again when an update gives a statement another account, detail
  account or currency, which would otherwise slip two statements past it.
  A line's date lies in its statement's range, judged on insert and when
  an update changes the date or moves the line to another statement.
*/
--#if sqlite
CREATE TRIGGER Ins_ExtBatches BEFORE INSERT ON _ExtBatches FOR EACH ROW WHEN NEW.eb_StDate <= NEW.eb_EndDate
BEGIN
  SELECT RAISE(ABORT, '_ExtBatchDateRangeOverlap')
  WHERE EXISTS (SELECT 1 FROM _ExtBatches b WHERE b.eb_AccKey = NEW.eb_AccKey
                AND (b.eb_DetKey IS NULL OR NEW.eb_DetKey IS NULL OR b.eb_DetKey = NEW.eb_DetKey)
                AND b.eb_CurrUnit IS NEW.eb_CurrUnit
                AND NEW.eb_StDate <= b.eb_EndDate AND NEW.eb_EndDate >= b.eb_StDate);
END
GO
CREATE TRIGGER Upd_ExtBatches BEFORE UPDATE ON _ExtBatches FOR EACH ROW
BEGIN
  SELECT CASE
    WHEN NOT (OLD.eb_StDate IS NEW.eb_StDate) OR NOT (OLD.eb_EndDate IS NEW.eb_EndDate)
      THEN RAISE(ABORT, '_ExtBatchDateRangeReadOnly')
    WHEN (NOT (OLD.eb_AccKey IS NEW.eb_AccKey) OR NOT (OLD.eb_DetKey IS NEW.eb_DetKey)
          OR NOT (OLD.eb_CurrUnit IS NEW.eb_CurrUnit)) AND
         EXISTS (SELECT 1 FROM _ExtBatches b WHERE b.eb_Key <> NEW.eb_Key AND b.eb_AccKey = NEW.eb_AccKey
                 AND (b.eb_DetKey IS NULL OR NEW.eb_DetKey IS NULL OR b.eb_DetKey = NEW.eb_DetKey)
                 AND b.eb_CurrUnit IS NEW.eb_CurrUnit
                 AND NEW.eb_StDate <= b.eb_EndDate AND NEW.eb_EndDate >= b.eb_StDate)
      THEN RAISE(ABORT, '_ExtBatchDateRangeOverlap')
  END;
END
GO
CREATE TRIGGER Ins_ExtTranses BEFORE INSERT ON _ExtTranses FOR EACH ROW
BEGIN
  SELECT RAISE(ABORT, '_ExtTransDateNotInRange')
  WHERE EXISTS (SELECT 1 FROM _ExtBatches WHERE eb_Key = NEW.etr_BatchKey
                AND (NEW.etr_Date < eb_StDate OR NEW.etr_Date > eb_EndDate));
END
GO
CREATE TRIGGER Upd_ExtTranses BEFORE UPDATE OF etr_Date, etr_BatchKey ON _ExtTranses FOR EACH ROW
WHEN NOT (OLD.etr_Date IS NEW.etr_Date) OR NOT (OLD.etr_BatchKey IS NEW.etr_BatchKey)
BEGIN
  SELECT RAISE(ABORT, '_ExtTransDateNotInRange')
  WHERE EXISTS (SELECT 1 FROM _ExtBatches WHERE eb_Key = NEW.etr_BatchKey
                AND (NEW.etr_Date < eb_StDate OR NEW.etr_Date > eb_EndDate));
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_ExtBatches() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF OLD.eb_StDate IS DISTINCT FROM NEW.eb_StDate OR OLD.eb_EndDate IS DISTINCT FROM NEW.eb_EndDate THEN
      RAISE EXCEPTION '_ExtBatchDateRangeReadOnly';
    END IF;
    IF OLD.eb_AccKey IS NOT DISTINCT FROM NEW.eb_AccKey AND OLD.eb_DetKey IS NOT DISTINCT FROM NEW.eb_DetKey
       AND OLD.eb_CurrUnit IS NOT DISTINCT FROM NEW.eb_CurrUnit THEN
      RETURN NEW;
    END IF;
  END IF;
  IF NEW.eb_StDate <= NEW.eb_EndDate AND
     EXISTS (SELECT 1 FROM _ExtBatches b WHERE b.eb_Key <> NEW.eb_Key AND b.eb_AccKey = NEW.eb_AccKey
             AND (b.eb_DetKey IS NULL OR NEW.eb_DetKey IS NULL OR b.eb_DetKey = NEW.eb_DetKey)
             AND b.eb_CurrUnit IS NOT DISTINCT FROM NEW.eb_CurrUnit
             AND NEW.eb_StDate <= b.eb_EndDate AND NEW.eb_EndDate >= b.eb_StDate) THEN
    RAISE EXCEPTION '_ExtBatchDateRangeOverlap';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER Ins_ExtBatches BEFORE INSERT ON _ExtBatches FOR EACH ROW EXECUTE FUNCTION trg_ExtBatches()
GO
CREATE TRIGGER Upd_ExtBatches BEFORE UPDATE ON _ExtBatches FOR EACH ROW EXECUTE FUNCTION trg_ExtBatches()
GO
CREATE OR REPLACE FUNCTION trg_ExtTranses() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF (TG_OP = 'INSERT' OR OLD.etr_Date IS DISTINCT FROM NEW.etr_Date OR OLD.etr_BatchKey IS DISTINCT FROM NEW.etr_BatchKey) AND
     EXISTS (SELECT 1 FROM _ExtBatches WHERE eb_Key = NEW.etr_BatchKey
             AND (NEW.etr_Date < eb_StDate OR NEW.etr_Date > eb_EndDate)) THEN
    RAISE EXCEPTION '_ExtTransDateNotInRange';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER Ins_ExtTranses BEFORE INSERT ON _ExtTranses FOR EACH ROW EXECUTE FUNCTION trg_ExtTranses()
GO
CREATE TRIGGER Upd_ExtTranses BEFORE UPDATE OF etr_Date, etr_BatchKey ON _ExtTranses FOR EACH ROW EXECUTE FUNCTION trg_ExtTranses()
GO
--#endif
/*
  zsf_AccDetRel(account, level, separator): the detail accounts allowed at
  that level of the account's lines, each as its code, two spaces and its
  name, in code order, joined by the separator; empty when there is none.
  SQLite has it as a function of the server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_AccDetRel(AnAccKey integer, ALevel integer, ASep text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(string_agg(d.det_Code || '  ' || d.det_Name, ASep ORDER BY d.det_Code COLLATE "C"), '')
  FROM _AccDetRel r INNER JOIN _Dets d ON r.adr_DetKey = d.det_Key
  WHERE r.adr_AccKey = AnAccKey AND r.adr_Level = ALevel $$
GO
--#endif
/*
  Receipt and payment entities: each belongs to one operation centre and
  names the account and up to five detail accounts its lines carry. The
  states are a bit set over the instrument states (bit n for state n).
*/
CREATE TABLE _CFCAccPacks (
  cfcap_Key {IDENTITY},
  cfcap_Code VARCHAR(255)
--#if pgsql
    COLLATE "C"
--#endif
    NOT NULL,
  cfcap_Name VARCHAR(255) NOT NULL,
  cfcap_OName VARCHAR(255),
  cfcap_CenterKey INTEGER NOT NULL,
  cfcap_AccKey INTEGER NOT NULL,
  cfcap_Det1Key INTEGER,
  cfcap_Det2Key INTEGER,
  cfcap_Det3Key INTEGER,
  cfcap_Det4Key INTEGER,
  cfcap_Det5Key INTEGER,
  cfcap_Type INTEGER NOT NULL DEFAULT 0,
  cfcap_DocStates INTEGER NOT NULL DEFAULT 1,
  cfcap_IsUnfin {BOOL} NOT NULL DEFAULT 0,
  cfcap_Note {TEXT},
  CONSTRAINT "CK__CFCAccPacks_Type" CHECK (cfcap_Type BETWEEN 0 AND 2),
  CONSTRAINT "CK__CFCAccPacks_DocState" CHECK (cfcap_DocStates BETWEEN 1 AND 63),
  CONSTRAINT "FK__CFCAccPacks__OpCenters" FOREIGN KEY (cfcap_CenterKey) REFERENCES _OpCenters (op_Key),
  CONSTRAINT "FK__CFCAccPacks__Accs" FOREIGN KEY (cfcap_AccKey) REFERENCES _Accs (acc_Key),
  CONSTRAINT "FK__CFCAccPacks__Dets1" FOREIGN KEY (cfcap_Det1Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__CFCAccPacks__Dets2" FOREIGN KEY (cfcap_Det2Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__CFCAccPacks__Dets3" FOREIGN KEY (cfcap_Det3Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__CFCAccPacks__Dets4" FOREIGN KEY (cfcap_Det4Key) REFERENCES _Dets (det_Key),
  CONSTRAINT "FK__CFCAccPacks__Dets5" FOREIGN KEY (cfcap_Det5Key) REFERENCES _Dets (det_Key))
GO
CREATE UNIQUE INDEX "IX__CFCAccPacks_Code" ON _CFCAccPacks (cfcap_Code)
GO
/*
  Receipt and payment instruments take their final form: the number is an
  integer of at least 1, the date and the days to cash are always given,
  kind, type and cheque book are checked, and kind, number and book are
  indexed together (not unique: outside cheque books a number may repeat).
  A stored number that is not a whole number from 1 up, or a row without a
  date, stops the upgrade: nothing is guessed.
*/
DROP INDEX "IX__CFCDocs_Num"
GO
--#if pgsql
ALTER TABLE _CFCDocs ALTER COLUMN cfcd_Num TYPE INTEGER USING CAST(cfcd_Num AS INTEGER);
UPDATE _CFCDocs SET cfcd_WaitDays = 0 WHERE cfcd_WaitDays IS NULL;
ALTER TABLE _CFCDocs ALTER COLUMN cfcd_Num SET NOT NULL;
ALTER TABLE _CFCDocs ALTER COLUMN cfcd_Date SET NOT NULL;
ALTER TABLE _CFCDocs ALTER COLUMN cfcd_WaitDays SET NOT NULL;
ALTER TABLE _CFCDocs ALTER COLUMN cfcd_WaitDays SET DEFAULT 0;
ALTER TABLE _CFCDocs ADD CONSTRAINT "CK__CFCDocs_Num" CHECK (cfcd_Num >= 1);
ALTER TABLE _CFCDocs ADD CONSTRAINT "CK__CFCDocs_Kind" CHECK (cfcd_Kind BETWEEN 0 AND 6);
ALTER TABLE _CFCDocs ADD CONSTRAINT "CK__CFCDocs_Type" CHECK (cfcd_Type BETWEEN 0 AND 3);
ALTER TABLE _CFCDocs ADD CONSTRAINT "CK__CFCDocs_ChequeBook" CHECK (cfcd_ChequeBookKey IS NULL OR (cfcd_Kind = 1 AND cfcd_Type IN (1, 3)));
ALTER TABLE _CFCDocs ADD CONSTRAINT "CK__CFCDocs_PayCheque" CHECK (cfcd_ChequeBookKey IS NOT NULL OR cfcd_Kind <> 1 OR cfcd_Type NOT IN (1, 3))
GO
--#endif
--#if sqlite
-- SQLite changes no column's type: the table is made anew and the rows
-- copied with their keys, the key counter kept so that no key returns.
-- The references of the other tables' triggers follow the name.
CREATE TABLE _CFCDocs_New (
  cfcd_Key {IDENTITY},
  cfcd_ChequeBookKey INTEGER,
  cfcd_Type INTEGER NOT NULL DEFAULT 0,
  cfcd_Kind INTEGER NOT NULL DEFAULT 0,
  cfcd_BankName VARCHAR(255),
  cfcd_BankBranch VARCHAR(255),
  cfcd_BankAccNum VARCHAR(255),
  cfcd_Num INTEGER NOT NULL,
  cfcd_Date {DATETIME} NOT NULL,
  cfcd_Amount {MONEY} NOT NULL DEFAULT 0,
  cfcd_Curr INTEGER,
  cfcd_CurrAmount {MONEY},
  cfcd_About VARCHAR(255),
  cfcd_DueTo VARCHAR(255),
  cfcd_WaitDays INTEGER NOT NULL DEFAULT 0,
  cfcd_OtherSigner VARCHAR(255),
  cfcd_Carrier {BOOL} NOT NULL DEFAULT 0,
  cfcd_Void {BOOL} NOT NULL DEFAULT 0,
  cfcd_HideDateInPrn {BOOL} NOT NULL DEFAULT 0,
  cfcd_DetKey INTEGER,
  CONSTRAINT "CK__CFCDocs_Curr" CHECK (cfcd_CurrAmount IS NULL OR cfcd_Curr IS NOT NULL),
  CONSTRAINT "FK__CFCDocs__CFCChequeBooks" FOREIGN KEY (cfcd_ChequeBookKey) REFERENCES _CFCChequeBooks (cfccb_Key),
  CONSTRAINT "FK__CFCDocs__CurrUnits" FOREIGN KEY (cfcd_Curr) REFERENCES _CurrUnits (cu_Num),
  CONSTRAINT "FK__CFCDocs__Dets" FOREIGN KEY (cfcd_DetKey) REFERENCES _Dets (det_Key),
  CONSTRAINT "CK__CFCDocs_Num" CHECK (cfcd_Num >= 1),
  CONSTRAINT "CK__CFCDocs_Kind" CHECK (cfcd_Kind BETWEEN 0 AND 6),
  CONSTRAINT "CK__CFCDocs_Type" CHECK (cfcd_Type BETWEEN 0 AND 3),
  CONSTRAINT "CK__CFCDocs_ChequeBook" CHECK (cfcd_ChequeBookKey IS NULL OR (cfcd_Kind = 1 AND cfcd_Type IN (1, 3))),
  CONSTRAINT "CK__CFCDocs_PayCheque" CHECK (cfcd_ChequeBookKey IS NOT NULL OR cfcd_Kind <> 1 OR cfcd_Type NOT IN (1, 3)))
GO
INSERT INTO _CFCDocs_New (cfcd_Key, cfcd_ChequeBookKey, cfcd_Type, cfcd_Kind, cfcd_BankName, cfcd_BankBranch,
  cfcd_BankAccNum, cfcd_Num, cfcd_Date, cfcd_Amount, cfcd_Curr, cfcd_CurrAmount, cfcd_About, cfcd_DueTo,
  cfcd_WaitDays, cfcd_OtherSigner, cfcd_Carrier, cfcd_Void, cfcd_HideDateInPrn, cfcd_DetKey)
SELECT cfcd_Key, cfcd_ChequeBookKey, cfcd_Type, cfcd_Kind, cfcd_BankName, cfcd_BankBranch, cfcd_BankAccNum,
  CASE WHEN trim(cfcd_Num) <> '' AND trim(cfcd_Num) NOT GLOB '*[^0-9]*' THEN CAST(trim(cfcd_Num) AS INTEGER) ELSE 0 END,
  cfcd_Date, cfcd_Amount, cfcd_Curr, cfcd_CurrAmount, cfcd_About, cfcd_DueTo, coalesce(cfcd_WaitDays, 0),
  cfcd_OtherSigner, cfcd_Carrier, cfcd_Void, cfcd_HideDateInPrn, cfcd_DetKey
FROM _CFCDocs
GO
DELETE FROM sqlite_sequence WHERE name = '_CFCDocs_New'
GO
INSERT INTO sqlite_sequence (name, seq) SELECT '_CFCDocs_New', seq FROM sqlite_sequence WHERE name = '_CFCDocs'
GO
DROP TABLE _CFCDocs
GO
PRAGMA legacy_alter_table = ON
GO
ALTER TABLE _CFCDocs_New RENAME TO _CFCDocs
GO
PRAGMA legacy_alter_table = OFF
GO
--#endif
CREATE INDEX "IX__CFCDocs" ON _CFCDocs (cfcd_Kind, cfcd_Num, cfcd_ChequeBookKey)
GO
/*
  Receipt categories: receipts or payments (the print kind of their
  receipts), the column set they print with and the default series.
*/
CREATE TABLE _RctCats (
  rcc_Key {IDENTITY},
  rcc_Code INTEGER NOT NULL,
  rcc_Name VARCHAR(100) NOT NULL,
  rcc_OName VARCHAR(100),
  rcc_DDKind INTEGER NOT NULL,
  rcc_MDNum INTEGER NOT NULL,
  rcc_Series INTEGER NOT NULL DEFAULT 1,
  rcc_Note {TEXT},
  CONSTRAINT "CK__RctCats_DDKind" CHECK (rcc_DDKind IN (231, 232)),
  CONSTRAINT "FK__RctCats__PrnMetaData" FOREIGN KEY (rcc_MDNum) REFERENCES _PrnMetaData (pmd_Num))
GO
CREATE UNIQUE INDEX "IX__RctCats_Code" ON _RctCats (rcc_Code)
GO
