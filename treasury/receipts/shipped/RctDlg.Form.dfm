object ZfdForm1: TZfdForm
  Caption = 'رسيد'
  ClientWidth = 520
  ClientHeight = 490
  XMLData = '<ZFD/>'
end
