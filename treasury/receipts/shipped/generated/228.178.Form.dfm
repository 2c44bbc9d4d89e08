object ZfdForm1: TZfdForm
  Caption = 'انواع رسيد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
