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
  trk_Key {IDENTITY})
GO
