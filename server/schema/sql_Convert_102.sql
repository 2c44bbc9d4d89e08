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
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT CASE WHEN AClassKey = AnInsClassKey THEN 1 ELSE 0 END $$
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
