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
GO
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
