object ZfdForm1: TZfdForm
  Caption = 'فهرست Email ها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
