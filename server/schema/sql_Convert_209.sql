-- Version 209: sales settings and geographic-location codes of the system
-- information; connection levels of the receipts, inventory and sales.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocDefaultDigitCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_AllowCustICMismatch {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CheckCustCreInPreArts {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LastManInvoiceSeries INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LastManInvoiceNum INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CheckCustCre INTEGER NOT NULL DEFAULT 0
GO
ALTER TABLE _Users ADD COLUMN u_SWCtrl1 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _Users ADD COLUMN u_SWCtrl2 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _Users ADD COLUMN u_SWCtrl3 INTEGER NOT NULL DEFAULT 0
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TMatAmountFormula')
GO
