object ZfdForm1: TZfdForm
  Caption = 'برگه انبارگرداني'
  ClientWidth = 680
  ClientHeight = 390
  XMLData = '<ZFD/>'
end
