object ZfdForm1: TZfdForm
  Caption = 'فهرست حسابها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
