-- Version 103.
INSERT INTO _orva_Classes (cls_Name) VALUES ('TCFCWizard')
GO
