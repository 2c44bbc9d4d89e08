object ZfdForm1: TZfdForm
  Caption = 'برگه انبارگرداني'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
