object ZfdForm1: TZfdForm
  Caption = 'رسيدها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
