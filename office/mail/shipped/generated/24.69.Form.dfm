object ZfdForm1: TZfdForm
  Caption = 'محاوره اصلاح يک Email'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
