object ZfdForm1: TZfdForm
  Caption = 'فهرست شمارههای موکد کاربرگ تسویه '
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
