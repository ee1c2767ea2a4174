SET TERM ^ ;
CREATE PROCEDURE P AS BEGIN EXIT; END^
SET TERM ; ^
execute block as declare variable n integer; begin n = case when 1 = 1 then 2 else 3 end; end;
select q'{a;b}' from rdb$database; -- c;
/* d; */ select 'it''s' from x
